#pragma once
// Qt Designer's view of the control: its entry in the widget box, the control it places
// (in design mode, named and initialised as a newly placed control) and the task menu
// with the property dialog and the About box.
#include <QPointer>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerTaskMenuExtension>
#include <QtDesigner/QExtensionFactory>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

class QorMText;

class QorMTextPlugin : public QObject, public QDesignerCustomWidgetInterface {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetInterface")
  Q_INTERFACES(QDesignerCustomWidgetInterface)

 public:
  explicit QorMTextPlugin(QObject* parent = nullptr);

  QString name() const override;
  QString group() const override;
  QString toolTip() const override;
  QString whatsThis() const override;
  QString includeFile() const override;
  QIcon icon() const override;
  bool isContainer() const override;
  QWidget* createWidget(QWidget* parent) override;
  bool isInitialized() const override;
  void initialize(QDesignerFormEditorInterface* core) override;
  QString domXml() const override;

 private:
  QPointer<QDesignerFormEditorInterface> core_;  // null outside a designer (a form loaded at run time)
};

// "Propiedades..." and "Acerca de QorMText..." on a placed control's context menu.
class MenuTareasQorMText : public QObject, public QDesignerTaskMenuExtension {
  Q_OBJECT
  Q_INTERFACES(QDesignerTaskMenuExtension)

 public:
  MenuTareasQorMText(QorMText* control, QObject* parent);
  QAction* preferredEditAction() const override;
  QList<QAction*> taskActions() const override;

 private:
  void Propiedades();
  QorMText* control_;
  QAction* propiedades_;
  QAction* acerca_;
};

class FabricaMenuTareasQorMText : public QExtensionFactory {
  Q_OBJECT
 public:
  explicit FabricaMenuTareasQorMText(QExtensionManager* parent);

 protected:
  QObject* createExtension(QObject* objeto, const QString& iid, QObject* parent) const override;
};
