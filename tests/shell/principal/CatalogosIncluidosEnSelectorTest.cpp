// A fresh start copies the shipped catalogs into the user's sections folder, and the
// section picker lists each of them under its arrangement.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QTemporaryDir>

#include "DialogosGuion.h"
#include "DivuzMetalicas.h"
#include "Grid.h"
#include "Inicio.h"
#include "Sesion.h"
#include "VentanasPrueba.h"

namespace {

TEST(SelectorCatalogosIncluidos, AFreshStartCopiesTheShippedCatalogsAndThePickerListsEachOfThem) {
  AplicacionVentanas();
  QTemporaryDir raiz, documentos;
  OrigenInicio origen;
  origen.raiz = raiz.path();
  origen.documentos = documentos.path();
  origen.casa = raiz.path();
  origen.carpetaPrograma = TRAVENOR_CARPETA_PROGRAMA;
  origen.regional = QLocale(QLocale::Spanish, QLocale::Spain);
  Sesion s;
  // Fills the session's folders from this origin; a fresh start is when the shipped catalogs are
  // copied into the sections folder.
  DatosUsuario(s, origen);
  DialogosGuion guion;
  s.Dialogos = &guion;
  s.Viga.NumTiposDivuz = 1;
  // A one-row, three-column sheet with its active cell at (1, 1), the sheet the picker works for.
  Grid spread8;
  spread8.FijarColumnas(3);
  spread8.FijarFilas(1);
  spread8.FijarCeldaActiva(1, 1);
  struct Caso {
    const char* archivo;
    int arreglo;
    const char* primera;
    int filas;
  } casos[] = {{"DobleTee_Sidor.pfl", 1, "1 IPE 80", 18},
               {"DobleTee_PropercaStandar.pfl", 2, "2 HEA 100", 38},
               {"DobleTee_PropercaPetrolera.pfl", 1, "1 W150x22.5", 30},
               {"U_Perfiles SIDOR.pfl", 4, "2 UPN 80", 16},
               {"Cuadrada_Conduven.pfl", 6, "1 40x40x2", 49},
               {"Rectangular_Conduven.pfl", 7, "1 50x30x3", 41}};
  DivuzMetalicas d(s, spread8);
  d.show();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.archivo);
    const QString ruta = QDir(s.CarpetaPerfiles).filePath(c.archivo);
    ASSERT_TRUE(QFileInfo::exists(ruta));
    // arreglo counts from 1, while the list rows count from 0.
    d.FpList1()->setCurrentRow(c.arreglo - 1);
    guion.ResponderAbrir(ruta);
    // The Open button, answered with the copied catalog, loads it into Spread1 under the chosen
    // arrangement.
    d.TxButton2_Click();
    EXPECT_EQ(d.Spread1()->Filas(), c.filas);
    EXPECT_EQ(d.Spread1()->Texto(1, 1), c.primera);
  }
  EXPECT_TRUE(guion.Errores().isEmpty());
  // One recorded call per catalog, the file dialog only, so no message was raised.
  EXPECT_EQ(guion.Llamadas().size(), std::size(casos));  // no message
}

}  // namespace
