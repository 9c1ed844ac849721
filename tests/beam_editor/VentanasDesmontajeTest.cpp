// The project window, the beam editor and the load dialogs, each deleted while it is
// up with the focus in each kind of control it has: what the control reports as the
// focus leaves it reaches no window that is going.
#include "DesmontajePrueba.h"
#include "EditorPrueba.h"

namespace {

using VentanasDesmontaje = EditorPrueba;

template <class Dialogo>
QWidget* DialogoCargaAbierto(Sesion& sesion, QWidget* padre) {
  Dialogo& d = Dialogo::Unica().Instancia(sesion, padre);
  d.Form_Load();
  return &d;
}

TEST_F(VentanasDesmontaje, EachWindowDeletedWithTheFocusInsideHearsNothingMore) {
  EXPECT_TRUE(DestruyaConElFocoEnCadaControl([this] { return &Proyecto(); }).contains("Grid"));
  const QStringList delEditor = DestruyaConElFocoEnCadaControl([this] { return &Editor(2); });
  EXPECT_TRUE(delEditor.contains("Grid") && delEditor.contains("QorLong")) << delEditor.join(", ").toStdString();

  VigaDatos& editor = Editor(2);
  sesion.TramoSeleccionado.assign(size_t(sesion.Viga.NT) + 1, 0);
  sesion.TramoSeleccionado[1] = 1;
  using Abridor = QWidget* (*)(Sesion&, QWidget*);
  const std::pair<const char*, Abridor> dialogos[] = {
      {"Carga01", DialogoCargaAbierto<Carga01>}, {"Carga02", DialogoCargaAbierto<Carga02>},
      {"Carga03", DialogoCargaAbierto<Carga03>}, {"Carga04", DialogoCargaAbierto<Carga04>},
      {"Carga05", DialogoCargaAbierto<Carga05>}, {"Carga06", DialogoCargaAbierto<Carga06>},
      {"Carga07", DialogoCargaAbierto<Carga07>}, {"Carga08", DialogoCargaAbierto<Carga08>}};
  for (const auto& [nombre, abrir] : dialogos) {
    SCOPED_TRACE(nombre);
    const QStringList clases = DestruyaConElFocoEnCadaControl([&] { return abrir(sesion, &editor); });
    EXPECT_FALSE(clases.isEmpty());
  }
}

}  // namespace
