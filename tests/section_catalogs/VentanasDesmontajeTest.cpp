// The catalog editors of the four shapes, the double-T calculator and the catalog
// manager, each deleted while it is up with the focus in each kind of control it
// has: what the control reports as the focus leaves it reaches no window that is
// going.
#include "ArchivoCatalogo.h"
#include "DesmontajePrueba.h"
#include "DobleTee.h"
#include "EditorCatalogoPrueba.h"
#include "OpcionPerfil.h"

namespace {

using VentanasDesmontaje = EditorCatalogo;

TEST_F(VentanasDesmontaje, EachCatalogWindowDeletedWithTheFocusInsideHearsNothingMore) {
  for (TipoSeccion tipo : TiposSeccion) {
    const FormaCatalogo& forma = Forma(tipo);
    SCOPED_TRACE(forma.prefijo);
    const QString ruta = Catalogo(tipo, QString(forma.prefijo) + "Prueba.pfl", {1, 2, 3});
    BaseDatos bd(ruta.toStdString());
    const DatosCatalogo datos = LeaCatalogo(bd, forma);
    const QStringList clases =
        DestruyaConElFocoEnCadaControl([&] { return new TablaPerfiles(s, forma, datos); });
    EXPECT_TRUE(clases.contains("Grid") && clases.contains("QorLong")) << clases.join(", ").toStdString();
  }
  Grid grid;
  grid.FijarColumnas(18);
  EXPECT_TRUE(DestruyaConElFocoEnCadaControl([&] { return new DobleTee(s, grid, [] {}); })
                  .contains("QorDouble"));
  EXPECT_FALSE(DestruyaConElFocoEnCadaControl([&] { return &OpcionPerfil::Unica().Instancia(s); }).isEmpty());
}

}  // namespace
