#pragma once
// Qt Designer's view of the control: its entry in the widget box, the control it places
// (in design mode, named and initialised as a newly placed control), the task menu with
// the property dialog, its colour page and the About box, and the property sheet.
#include <QPointer>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerPropertySheetExtension>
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

// "Propiedades...", "Colores..." (the dialog on its "Color" page, where the colour
// properties show and change as colours) and "Acerca de QorMText..." on a placed
// control's context menu.
class MenuTareasQorMText : public QObject, public QDesignerTaskMenuExtension {
  Q_OBJECT
  Q_INTERFACES(QDesignerTaskMenuExtension)

 public:
  MenuTareasQorMText(QorMText* control, QObject* parent);
  QAction* preferredEditAction() const override;
  QList<QAction*> taskActions() const override;

 private:
  void Propiedades(int pagina);
  QorMText* control_;
  QAction* propiedades_;
  QAction* colores_;
  QAction* acerca_;
};

// Designer's own property sheet of a placed control, with one change: the properties
// kept in 16 bits (`LinkTimeout`), which its editor cannot edit, are offered as whole
// numbers and written back in 16 bits, held within their range. The property keeps its
// type, so forms and hosts see no difference.
class HojaPropiedadesQorMText : public QObject, public QDesignerPropertySheetExtension {
  Q_OBJECT
  Q_INTERFACES(QDesignerPropertySheetExtension)

 public:
  HojaPropiedadesQorMText(QObject* base, QObject* parent);
  int count() const override;
  int indexOf(const QString& name) const override;
  QString propertyName(int index) const override;
  QString propertyGroup(int index) const override;
  void setPropertyGroup(int index, const QString& group) override;
  bool hasReset(int index) const override;
  bool reset(int index) override;
  bool isVisible(int index) const override;
  void setVisible(int index, bool b) override;
  bool isAttribute(int index) const override;
  void setAttribute(int index, bool b) override;
  QVariant property(int index) const override;
  void setProperty(int index, const QVariant& value) override;
  bool isChanged(int index) const override;
  void setChanged(int index, bool changed) override;
  bool isEnabled(int index) const override;

 private:
  QDesignerPropertySheetExtension* Base() const;
  QPointer<QObject> base_;
};

// The task menu and the property sheet of each placed control.
class FabricaExtensionesQorMText : public QExtensionFactory {
  Q_OBJECT
 public:
  explicit FabricaExtensionesQorMText(QExtensionManager* parent);

 protected:
  QObject* createExtension(QObject* objeto, const QString& iid, QObject* parent) const override;

 private:
  mutable bool buscandoHojaBase_ = false;  // asking the designer for its own sheet
};
