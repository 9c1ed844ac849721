/*
 * Registers the control with Qt Designer. The plugin supplies the widget-box entry, the icon and
 * the default form XML, and on its first initialisation registers one factory for both the task
 * menu and the property sheet. Controls created on a form start in design mode and initialise
 * themselves once the designer names them. The factory wraps the designer's own sheet in one that
 * shows 16-bit properties as int and writes them back in 16 bits. The task menu opens the property
 * dialog on all selected QorMText controls and writes through the form's cursor inside one undo
 * command.
 */
#include "QorMTextPlugin.h"

#include <QAction>
#include <algorithm>
#include <QPainter>
#include <QTabWidget>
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
  // The scroll bar inside the frame: a light track over columns 11 to 14, rows 1 to 13, then a
  // dark thumb over rows 4 to 8.
  p.fillRect(11, 1, 4, 13, QColor(180, 204, 253));
  p.fillRect(11, 4, 4, 5, QColor(58, 101, 152));
  // Three text lines at rows 3, 6 and 9 from column 2 to 8, left of the bar; y reaches 12 and
  // stops.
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
// True only once initialize has been given a non-null core.
bool QorMTextPlugin::isInitialized() const { return core_ != nullptr; }

void QorMTextPlugin::initialize(QDesignerFormEditorInterface* core) {
  // A second call or a null core changes nothing, so no second factory is registered.
  if (core_ || !core) return;
  core_ = core;
  if (QExtensionManager* gestor = core->extensionManager()) {
    // The manager is the factory's parent, and this one factory answers both interfaces.
    auto* fabrica = new FabricaExtensionesQorMText(gestor);
    gestor->registerExtensions(fabrica, Q_TYPEID(QDesignerTaskMenuExtension));
    gestor->registerExtensions(fabrica, Q_TYPEID(QDesignerPropertySheetExtension));
  }
}

QWidget* QorMTextPlugin::createWidget(QWidget* parent) {
  auto* control = new QorMText(parent);
  if (core_) {
    // On a form: design mode, and the control starts as a newly placed one once the
    // designer has named it (a saved form's properties are applied after that).
    control->setUserMode(false);
    // A single-shot connection, so InitProperties runs on the first naming only and a later rename
    // keeps the control's properties.
    QObject::connect(control, &QObject::objectNameChanged, control, [control] { control->InitProperties(); },
                     Qt::SingleShotConnection);
  }
  return control;
}

QString QorMTextPlugin::domXml() const {
  // A new control is named QorMText1 and placed at the origin, 200 by 80 pixels.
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
  colores_ = new QAction(QStringLiteral("Colores..."), this);
  acerca_ = new QAction(QStringLiteral("Acerca de QorMText..."), this);
  connect(propiedades_, &QAction::triggered, this, [this] { Propiedades(0); });
  connect(colores_, &QAction::triggered, this, [this] { Propiedades(qormtext::DialogoPropiedades::PaginaColores); });
  connect(acerca_, &QAction::triggered, control_, &QorMText::Acerca);
}

QAction* MenuTareasQorMText::preferredEditAction() const { return propiedades_; }
QList<QAction*> MenuTareasQorMText::taskActions() const { return {propiedades_, colores_, acerca_}; }

// The dialog on the selected controls, this one first, showing the page `pagina`. Each
// write goes through the form's cursor, so it marks the form changed, and one "Aceptar"
// or "Aplicar" is one step of the form's undo history.
void MenuTareasQorMText::Propiedades(int pagina) {
  // This control goes first, so the dialog shows it first.
  QList<QObject*> controles{control_};
  QDesignerFormWindowInterface* forma = QDesignerFormWindowInterface::findFormWindow(control_);
  qormtext::EscritorPropiedad escritor;
  qormtext::GrupoCambios grupo;
  if (forma) {
    QDesignerFormWindowCursorInterface* cursor = forma->cursor();
    for (int i = 0; i < cursor->selectedWidgetCount(); ++i)
      if (auto* otro = qobject_cast<QorMText*>(cursor->selectedWidget(i)); otro && otro != control_) controles << otro;
    escritor = [cursor](QObject* control, const char* nombre, const QVariant& valor) {
      // The value passes through ValorPropiedad for this control and property before the cursor
      // sets it.
      cursor->setWidgetProperty(static_cast<QWidget*>(control), QString::fromLatin1(nombre),
                                qormtext::ValorPropiedad(control, nombre, valor));
    };
    grupo = [forma](const std::function<void()>& aplique) {
      forma->beginCommand(QStringLiteral("Propiedades de QorMText"));
      aplique();
      forma->endCommand();
    };
  }
  qormtext::DialogoPropiedades dialogo(controles, control_->window(), escritor, grupo);
  // Page 0 is the first tab; the "Colores..." action passes PaginaColores.
  dialogo.Pestanas->setCurrentIndex(pagina);
  dialogo.exec();
}

HojaPropiedadesQorMText::HojaPropiedadesQorMText(QObject* base, QObject* parent) : QObject(parent), base_(base) {}

QDesignerPropertySheetExtension* HojaPropiedadesQorMText::Base() const {
  return qobject_cast<QDesignerPropertySheetExtension*>(base_.data());
}

namespace {

bool Corto(const QVariant& valor) { return valor.userType() == QMetaType::Short; }

}  // namespace

int HojaPropiedadesQorMText::count() const { return Base() ? Base()->count() : 0; }
int HojaPropiedadesQorMText::indexOf(const QString& name) const { return Base() ? Base()->indexOf(name) : -1; }
QString HojaPropiedadesQorMText::propertyName(int i) const { return Base() ? Base()->propertyName(i) : QString(); }
QString HojaPropiedadesQorMText::propertyGroup(int i) const { return Base() ? Base()->propertyGroup(i) : QString(); }
void HojaPropiedadesQorMText::setPropertyGroup(int i, const QString& g) {
  if (Base()) Base()->setPropertyGroup(i, g);
}
bool HojaPropiedadesQorMText::hasReset(int i) const { return Base() && Base()->hasReset(i); }
bool HojaPropiedadesQorMText::reset(int i) { return Base() && Base()->reset(i); }
bool HojaPropiedadesQorMText::isVisible(int i) const { return Base() && Base()->isVisible(i); }
void HojaPropiedadesQorMText::setVisible(int i, bool b) {
  if (Base()) Base()->setVisible(i, b);
}
bool HojaPropiedadesQorMText::isAttribute(int i) const { return Base() && Base()->isAttribute(i); }
void HojaPropiedadesQorMText::setAttribute(int i, bool b) {
  if (Base()) Base()->setAttribute(i, b);
}
bool HojaPropiedadesQorMText::isChanged(int i) const { return Base() && Base()->isChanged(i); }
void HojaPropiedadesQorMText::setChanged(int i, bool c) {
  if (Base()) Base()->setChanged(i, c);
}
bool HojaPropiedadesQorMText::isEnabled(int i) const { return Base() && Base()->isEnabled(i); }

QVariant HojaPropiedadesQorMText::property(int i) const {
  if (!Base()) return {};
  const QVariant valor = Base()->property(i);
  // A short value is shown as int, so the designer's integer editor can edit it.
  return Corto(valor) ? QVariant(valor.toInt()) : valor;
}

void HojaPropiedadesQorMText::setProperty(int i, const QVariant& valor) {
  if (!Base()) return;
  // Only when the stored value is short and the new one converts to int. For example, 40000 is
  // stored as 32767 and -40000 as -32768. Every other write is passed on unchanged.
  if (Corto(Base()->property(i)) && valor.canConvert<int>())
    return Base()->setProperty(i, QVariant::fromValue(qint16(std::clamp(valor.toInt(), -32768, 32767))));
  Base()->setProperty(i, valor);
}

FabricaExtensionesQorMText::FabricaExtensionesQorMText(QExtensionManager* parent) : QExtensionFactory(parent) {}

QObject* FabricaExtensionesQorMText::createExtension(QObject* objeto, const QString& iid, QObject* parent) const {
  auto* control = qobject_cast<QorMText*>(objeto);
  // Any object other than a QorMText gets no extension from this factory.
  if (!control) return nullptr;
  if (iid == QLatin1String(Q_TYPEID(QDesignerTaskMenuExtension))) return new MenuTareasQorMText(control, parent);
  // Other interfaces, and the nested request made below while the flag is set, get null.
  if (iid != QLatin1String(Q_TYPEID(QDesignerPropertySheetExtension)) || buscandoHojaBase_) return nullptr;
  // The designer's own sheet: the manager asks the other factories while this one says no.
  buscandoHojaBase_ = true;
  // Without the flag this call would reach createExtension again and recurse without end. It is
  // cleared afterwards, so the next control gets its wrapper too.
  QObject* base = extensionManager()->extension(objeto, iid);
  buscandoHojaBase_ = false;
  // If the designer has no sheet of its own for the control, no wrapper is made.
  return base ? new HojaPropiedadesQorMText(base, parent) : nullptr;
}
