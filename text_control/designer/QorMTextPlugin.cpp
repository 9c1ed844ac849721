#include "QorMTextPlugin.h"

#include <QAction>
#include <QPainter>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerFormWindowCursorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>
#include <QtDesigner/QExtensionManager>

#include "PaginasQorMText.h"
#include "QorMText.h"

namespace {

// The widget-box icon, 16 x 15: a framed text box with lines of text and a scroll bar.
QIcon Icono() {
  QPixmap dibujo(16, 15);
  dibujo.fill(Qt::transparent);
  QPainter p(&dibujo);
  p.setPen(QColor(58, 101, 152));
  p.setBrush(Qt::white);
  p.drawRect(0, 0, 15, 14);
  p.fillRect(11, 1, 4, 13, QColor(180, 204, 253));
  p.fillRect(11, 4, 4, 5, QColor(58, 101, 152));
  for (int y = 3; y <= 11; y += 3) p.drawLine(2, y, 8, y);
  return QIcon(dibujo);
}

}  // namespace

QorMTextPlugin::QorMTextPlugin(QObject* parent) : QObject(parent) {}

QString QorMTextPlugin::name() const { return QStringLiteral("QorMText"); }
QString QorMTextPlugin::group() const { return QStringLiteral("QorMText"); }
QString QorMTextPlugin::toolTip() const { return QStringLiteral("QorMText Control"); }
QString QorMTextPlugin::whatsThis() const {
  return QStringLiteral("A multi-line text box with its own frame and scroll bar, in three looks.");
}
QString QorMTextPlugin::includeFile() const { return QStringLiteral("QorMText.h"); }
QIcon QorMTextPlugin::icon() const { return Icono(); }
bool QorMTextPlugin::isContainer() const { return false; }
bool QorMTextPlugin::isInitialized() const { return core_ != nullptr; }

void QorMTextPlugin::initialize(QDesignerFormEditorInterface* core) {
  if (core_ || !core) return;
  core_ = core;
  if (QExtensionManager* gestor = core->extensionManager())
    gestor->registerExtensions(new FabricaMenuTareasQorMText(gestor), Q_TYPEID(QDesignerTaskMenuExtension));
}

QWidget* QorMTextPlugin::createWidget(QWidget* parent) {
  auto* control = new QorMText(parent);
  if (core_) {
    // On a form: design mode, and the control starts as a newly placed one once the
    // designer has named it (a saved form's properties are applied after that).
    control->setUserMode(false);
    QObject::connect(control, &QObject::objectNameChanged, control, [control] { control->InitProperties(); },
                     Qt::SingleShotConnection);
  }
  return control;
}

QString QorMTextPlugin::domXml() const {
  return QStringLiteral(
      "<ui language=\"c++\">\n"
      " <widget class=\"QorMText\" name=\"QorMText1\">\n"
      "  <property name=\"geometry\">\n"
      "   <rect><x>0</x><y>0</y><width>200</width><height>80</height></rect>\n"
      "  </property>\n"
      " </widget>\n"
      "</ui>\n");
}

MenuTareasQorMText::MenuTareasQorMText(QorMText* control, QObject* parent)
    : QObject(parent), control_(control) {
  propiedades_ = new QAction(QStringLiteral("Propiedades..."), this);
  acerca_ = new QAction(QStringLiteral("Acerca de QorMText..."), this);
  connect(propiedades_, &QAction::triggered, this, &MenuTareasQorMText::Propiedades);
  connect(acerca_, &QAction::triggered, control_, &QorMText::Acerca);
}

QAction* MenuTareasQorMText::preferredEditAction() const { return propiedades_; }
QList<QAction*> MenuTareasQorMText::taskActions() const { return {propiedades_, acerca_}; }

// The dialog on the selected controls, this one first; each write goes through the form's
// cursor, so it can be undone and marks the form changed.
void MenuTareasQorMText::Propiedades() {
  QList<QObject*> controles{control_};
  QDesignerFormWindowInterface* forma = QDesignerFormWindowInterface::findFormWindow(control_);
  qormtext::EscritorPropiedad escritor;
  if (forma) {
    QDesignerFormWindowCursorInterface* cursor = forma->cursor();
    for (int i = 0; i < cursor->selectedWidgetCount(); ++i)
      if (auto* otro = qobject_cast<QorMText*>(cursor->selectedWidget(i)); otro && otro != control_) controles << otro;
    escritor = [cursor](QObject* control, const char* nombre, const QVariant& valor) {
      cursor->setWidgetProperty(static_cast<QWidget*>(control), QString::fromLatin1(nombre),
                                qormtext::ValorPropiedad(control, nombre, valor));
    };
  }
  qormtext::DialogoPropiedades dialogo(controles, control_->window(), escritor);
  dialogo.exec();
}

FabricaMenuTareasQorMText::FabricaMenuTareasQorMText(QExtensionManager* parent) : QExtensionFactory(parent) {}

QObject* FabricaMenuTareasQorMText::createExtension(QObject* objeto, const QString& iid, QObject* parent) const {
  auto* control = qobject_cast<QorMText*>(objeto);
  if (!control || iid != QLatin1String(Q_TYPEID(QDesignerTaskMenuExtension))) return nullptr;
  return new MenuTareasQorMText(control, parent);
}
