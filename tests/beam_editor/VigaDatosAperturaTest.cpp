// Opening the editor: caption, name, first page, move buttons, the controls of the
// nine pages, and every grid filled from the beam in the editor's shape.
#include <QMenu>
#include <QToolBar>
#include <functional>

#include "ControlesQor.h"
#include "ControlesQorNumero.h"
#include "ControlesQorTab.h"
#include "EditorPrueba.h"
#include "Herramientas.h"
#include "LienzoImagen.h"
#include "ModeloEditor.h"
#include "QorToolTip.h"
#include "VigaCompleta.h"

namespace {

using VigaDatosApertura = EditorPrueba;

TEST_F(VigaDatosApertura, EditOpensOnPageOneWithTheBeamsNameAndTheListsMoveButtons) {
  // Each of the five list rows is opened in turn and unloaded at the end of the iteration, so
  // every row gets a fresh editor.
  for (int fila = 1; fila <= 5; ++fila) {
    SCOPED_TRACE(fila);
    VigaDatos& e = Editor(fila);
    // kVigas counts from 0 and list rows from 1.
    const QString nombre = kVigas[fila - 1];
    EXPECT_EQ(e.windowTitle(), "Datos Generales de la Viga: [ " + nombre + " ]");
    EXPECT_EQ(e.LblNombre()->text(), nombre);
    EXPECT_EQ(e.Pagina(), 1);
    EXPECT_TRUE(e.Frame(1)->isVisible());
    EXPECT_FALSE(e.Frame(2)->isVisible());
    EXPECT_FALSE(e.Button1()->isEnabled());
    EXPECT_TRUE(e.Button2()->isEnabled());
    // The previous-beam button is off on row 1 and the next-beam button is off on row 5, the last
    // row.
    EXPECT_EQ(e.BtoMove(0)->isEnabled(), fila > 1);
    EXPECT_EQ(e.BtoMove(1)->isEnabled(), fila < 5);
    EXPECT_EQ(sesion.Vista.VistaEditor, 1);
    EXPECT_FALSE(e.VigaModificada);
    EXPECT_FALSE(sesion.Proyecto.VigaNueva);
    // Spread2 has one row per span, so its row count matches NT of the stored beam.
    EXPECT_EQ(e.Spread(Spread2)->Filas(), Almacenada(nombre).NT);
    EXPECT_FALSE(e.Menu1()->Visible("ID_Pantalla"));
    EXPECT_FALSE(Dibujado(e.Picture1()->Imagen()).isEmpty()) << "the sketch is drawn";
    VigaDatos::Unica().Descargar();
  }
}

TEST_F(VigaDatosApertura, ControlsCarryTheirCaptionsTagsAndTooltips) {
  VigaDatos& e = Editor(1);
  struct Caso {
    const char* nombre;
    const char* caption;
    const char* tag;
    const char* ayuda;
    bool habilitado;
  };
  // One case per button: control name, caption, tag, tooltip text and whether the button starts
  // enabled.
  const Caso casos[] = {
      {"TxButton2", "Retorno", "", " Retorno ", true},
      {"TxButton3", "Salvar", "Salvar Viga", "Salva las modificaciones realizadas. ", true},
      {"Button1", "Anterior", "Pantalla Anterior", "Ir a la pantalla anterior. ", false},
      {"Button2", "Siguiente", "Siguiente Pantalla", "Ir a la siguiente pantalla. ", true},
      {"BtoMove0", "", "", " Losa Anterior ", false},
      {"BtoMove1", "", "", " Siguiente Losa ", true},
      // The picker's button waits for the catalogs' command, which this test lacks.
      {"TxButton5", "Perfiles", "Perfiles Metálicos", "Capturar un Tipo de perfil. ", false},
      {"ButtonE", "Eliminar", "Eliminar Cargas", "Eliminar las cargas de la viga. ", true},
      {"ButtonP3", "", "", " Rodillo en Y ", true},
      {"TxButton28", "", "", " Carga Trapezoidal Tipo 1 ", true},
      {"SSCommand2", "", "", " Desmarcar todos los Tramos ", true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    QorButton* b = e.Boton(c.nombre);
    // An ASSERT here ends the whole test, not only this case.
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->text(), QString::fromUtf8(c.caption));
    EXPECT_EQ(Tag(b), QString::fromUtf8(c.tag));
    const QorToolTip::Registro* r = e.Tip1()->RegistroDe(b);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->texto, QString::fromUtf8(c.ayuda));
    // The tooltip's title must equal the button's tag, so a button with an empty tag has an empty
    // title.
    EXPECT_EQ(r->titulo, QString::fromUtf8(c.tag));
    EXPECT_EQ(b->isEnabled(), c.habilitado);
    // A button whose caption is empty must show an icon instead.
    EXPECT_FALSE(c.caption[0] == 0 && b->icon().isNull()) << "a picture button shows a picture";
  }
  const char* const titulos[] = {
      "Datos Generales de los Tramos", "Juntas Desplazadas en la Viga", "Juntas Restringidas",
      "Juntas Restringidas con Resortes", "Tipos de Viga por Tramo (Concreto Armado)",
      "Tipos de Viga por Tramo (Perfiles Metálicos)", "Cargas de Servicio en los Tramos",
      "Acciones Nodales en las Juntas", "Acotamiento de la Viga en los Apoyos (Marbelo 8.0)"};
  // Frames 1 to 9 carry the page titles in page order.
  for (int n = 1; n <= 9; ++n) EXPECT_EQ(e.Frame(n)->Caption(), QString::fromUtf8(titulos[n - 1]));
  for (const char* panel : {"Panel1", "Panel3", "Container", "QorPanel1"})
    EXPECT_EQ(Tag(e.Panel(panel)), "Tab0") << panel;
  EXPECT_EQ(e.Option(1)->text(), "La Viga es de Concreto Armado");
  EXPECT_EQ(e.Option(2)->text(), "La Viga es Metálica");
  EXPECT_EQ(e.Tab1()->Tabs(), 10);
  EXPECT_EQ(e.ToolBar1()->objectName(), "ToolBar1");
  QStringList herramientas;
  // Separators become "|" so that both the order of the tools and their grouping are checked.
  for (QAction* a : e.ToolBar1()->actions()) herramientas << (a->isSeparator() ? "|" : a->objectName());
  EXPECT_EQ(herramientas, (QStringList{"ID_NJuntas", "|", "ID_ZoomIN", "ID_ZoomOut", "|",
                                       "ID_ZoomExtents", "|", "ID_PanRealtime", "|",
                                       "ID_DIzquierda", "ID_DDerecha", "ID_DArriba", "ID_DAbajo",
                                       "ID_Pantalla"}));
  QStringList menu;
  // The Pantalla menu holds fewer entries than the toolbar: no direction tools, and ZoomExtents
  // comes last.
  for (QAction* a : e.Pantalla()->actions()) menu << (a->isSeparator() ? "|" : a->objectName());
  EXPECT_EQ(menu, (QStringList{"ID_NJuntas", "|", "ID_ZoomIN", "ID_ZoomOut", "|",
                               "ID_PanRealtime", "|", "ID_ZoomExtents"}));
  EXPECT_EQ(e.Menu1()->Herramienta("ID_NJuntas")->toolTip(), " Númeración de las Juntas ");
}

// Every grid against a beam that fills every list.
TEST_F(VigaDatosApertura, EveryGridShowsItsListRowByRow) {
  ModeloViga m = VigaCompleta("COMPLETA", 4);
  // Entry 0 is left empty because types are counted from 1; three types are named.
  m.Designacion = {"", "W 8x10", "W 10x12", "IPE 200"};
  Guardar(m);
  VigaDatos& e = Editor(1);  // "COMPLETA" sorts first
  const ModeloViga& v = sesion.Viga;
  ASSERT_EQ(v.NombreVigaActual, "COMPLETA");
  // Shown at the cell's decimals: two, or none for springs and nodal actions.
  auto numeros = [&](GridEditor n, int columna, auto valor) {
    Grid& g = *e.Spread(n);
    // The tolerance is half a unit of the last shown decimal: 0.005 for two-decimal number cells,
    // with 1e-12 added so that a value lying on the rounding boundary in binary still passes, and
    // 0.5 otherwise.
    const double media = g.Formato(columna, 1).tipo == TipoCelda::Numero && g.Formato(columna, 1).decimales == 2
                             ? 0.005 + 1e-12
                             : 0.5;
    for (int r = 1; r <= g.Filas(); ++r) {
      // Inside the lambda, ASSERT returns only from the lambda, so the other columns are still
      // checked.
      ASSERT_TRUE(g.Numero(columna, r)) << "Spread" << n << " column " << columna << " row " << r;
      EXPECT_NEAR(*g.Numero(columna, r), valor(r), media)
          << "Spread" << n << " column " << columna << " row " << r;
    }
  };
  auto filas = [&](GridEditor n) { return e.Spread(n)->Filas(); };
  // Spread1 lists joints: four spans give five rows.
  EXPECT_EQ(filas(Spread1), 5);
  EXPECT_EQ(filas(Spread2), 4);
  for (GridEditor n : {Spread7, Spread9, Spread10}) EXPECT_EQ(filas(n), 4) << n;
  // The remaining row counts follow the list sizes of the saved beam and match the count fields
  // checked further down.
  EXPECT_EQ(filas(Spread3), 2);
  EXPECT_EQ(filas(Spread4), 5);
  EXPECT_EQ(filas(Spread5), 2);
  EXPECT_EQ(filas(Spread6), 3);
  EXPECT_EQ(filas(Spread8), 3);
  EXPECT_EQ(filas(Spread11), 3);
  EXPECT_EQ(filas(Spread12), 5);
  for (int j = 1; j <= 5; ++j) EXPECT_EQ(e.Spread(Spread1)->Texto(1, j), QString("Eje Ñ%1").arg(j));
  // Each span row is labelled with the two joints it joins, so row 2 reads "Eje Ñ2 - Eje Ñ3".
  for (GridEditor n : {Spread2, Spread7, Spread9, Spread10})
    for (int i = 1; i <= 4; ++i)
      EXPECT_EQ(e.Spread(n)->Texto(0, i), QString("Eje Ñ%1 - Eje Ñ%2").arg(i).arg(i + 1));
  // The model arrays count from 1, as the grid rows do, so row r is compared with entry r.
  numeros(Spread2, 1, [&](int i) { return m.LT[i]; });
  numeros(Spread3, 1, [&](int k) { return m.R3[k]; });
  numeros(Spread3, 2, [&](int k) { return m.XX[k]; });
  numeros(Spread3, 3, [&](int k) { return m.YY[k]; });
  numeros(Spread4, 1, [&](int k) { return m.R1[k]; });
  numeros(Spread4, 2, [&](int k) { return m.Apoyo[k]; });
  numeros(Spread5, 1, [&](int k) { return m.R10[k]; });
  numeros(Spread5, 3, [&](int k) { return m.SV10[k]; });
  numeros(Spread5, 4, [&](int k) { return m.SM10[k]; });
  numeros(Spread6, 1, [&](int t) { return m.B1[t]; });
  numeros(Spread6, 2, [&](int t) { return m.T1[t]; });
  numeros(Spread7, 1, [&](int i) { return m.VT[i]; });
  // Span types show both in Spread7 and in Spread9.
  numeros(Spread9, 1, [&](int i) { return m.VT[i]; });
  // Spread8 shows B1 in column 2; column 1 holds the designations, checked below.
  numeros(Spread8, 2, [&](int t) { return m.B1[t]; });
  numeros(Spread11, 1, [&](int k) { return m.R2[k]; });
  numeros(Spread11, 2, [&](int k) { return m.QC1[k]; });
  numeros(Spread11, 3, [&](int k) { return m.QC2[k]; });
  numeros(Spread12, 1, [&](int j) { return m.LIzq[j]; });
  numeros(Spread12, 2, [&](int j) { return m.LDer[j]; });
  numeros(Spread12, 3, [&](int j) { return m.HC[j]; });
  for (int t = 1; t <= 3; ++t) EXPECT_EQ(e.Spread(Spread8)->Texto(1, t), QString::fromStdString(m.Designacion[t]));
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(e.Spread(Spread10)->Texto(1, i), "") << "no tick";
  // Entry 0 is a placeholder so that cuentas[n] pairs with the field whose enum value is n; Long1
  // holds 4, the span count.
  const int cuentas[] = {0, 4, 2, 5, 2, 3, 3, 3};  // Long1 to Long7
  for (int n = Long1; n <= Long7; ++n)
    EXPECT_EQ(e.Long(CampoConteo(n))->Valor(), QString::number(cuentas[n])) << n;
  EXPECT_EQ(e.Double1()->Valor(), "1.4");
  EXPECT_TRUE(e.Option(1)->Valor());
  // Opening may change the model only in the ways AjusteModeloEditor does.
  EXPECT_EQ(v, [&] {
    ModeloViga ajustada = m;
    AjusteModeloEditor(ajustada);
    return ajustada;
  }()) << "the model holds what the grids show";
  // Number cells in their formats: two decimals, none for springs and nodal actions.
  EXPECT_EQ(e.Spread(Spread2)->Texto(1, 1), "3.25");
  // Values in this column show thousands separators and no decimals.
  EXPECT_EQ(e.Spread(Spread5)->Texto(3, 1), "25,000,000");
  EXPECT_EQ(e.Spread(Spread11)->Texto(2, 3), "-76");  // -75.5 shown without decimals
}

// The shape the editor gives a beam on opening, one case per rule.
TEST_F(VigaDatosApertura, OpeningBringsTheBeamIntoTheEditorsShape) {
  struct Caso {
    const char* nombre;
    // antes edits the beam before it reaches the editor, and despues checks the model and the
    // grids afterwards.
    std::function<void(ModeloViga&)> antes;
    std::function<void(const ModeloViga&, VigaDatos&)> despues;
  };
  const Caso casos[] = {
      {"ancho de concreto cero",
       [](ModeloViga& m) { m.B1[2] = 0; m.T1[2] = 0.45; },
       [](const ModeloViga& m, VigaDatos& e) {
         // A zero concrete width becomes 0.3 while the depth is kept.
         EXPECT_EQ(m.B1[2], 0.3);
         EXPECT_EQ(m.T1[2], 0.45);
         EXPECT_EQ(e.Spread(Spread6)->Texto(1, 2), "0.30");
         EXPECT_EQ(e.Spread(Spread6)->Texto(2, 2), "0.45");
       }},
      {"area de acero cero",
       [](ModeloViga& m) { m.OpcionConcreto = 1; m.B1[2] = 0; m.T1[3] = 0; },
       [](const ModeloViga& m, VigaDatos& e) {
         // With OpcionConcreto 1 the zeros are kept and shown as "0.00".
         EXPECT_EQ(m.B1[2], 0);
         EXPECT_EQ(m.T1[3], 0);
         EXPECT_EQ(e.Spread(Spread8)->Texto(2, 2), "0.00");
         EXPECT_TRUE(e.Option(2)->Valor());
       }},
      {"sin tipos",
       [](ModeloViga& m) { m.NumTiposDivuz = 0; m.VT.assign(m.VT.size(), 0); },
       [](const ModeloViga& m, VigaDatos& e) {
         // A beam with no types gets one type of 0.3 by 0.5, and both count fields show 1.
         EXPECT_EQ(m.NumTiposDivuz, 1);
         EXPECT_EQ(m.B1[1], 0.3);
         EXPECT_EQ(m.T1[1], 0.5);
         EXPECT_EQ(e.Long(Long5)->Valor(), "1");
         EXPECT_EQ(e.Long(Long6)->Valor(), "1");
       }},
      {"tramo sin tipo",
       [](ModeloViga& m) { m.VT[3] = 0; },
       [](const ModeloViga& m, VigaDatos& e) {
         // A span with type 0 takes type 1, shown in both type grids.
         EXPECT_EQ(m.VT[3], 1);
         EXPECT_EQ(e.Spread(Spread7)->Texto(1, 3), "1");
         EXPECT_EQ(e.Spread(Spread9)->Texto(1, 3), "1");
       }},
      {"rodillo en Y y resorte sin rigidez vertical",
       [](ModeloViga& m) {
         m.Apoyo[2] = RodilloEnY;  // joint 2: only a roller in Y
         m.R10[1] = 3;             // joint 3: restrained (kind 4) and a spring
         m.SV10[1] = 0;
         m.NumJuntasRestringidas = 2;  // joints 3 to 5 lose their restraints
         m.R10[2] = 5;                 // joint 5: a spring with vertical stiffness
       },
       [](const ModeloViga& m, VigaDatos& e) {
         EXPECT_EQ(m.LIzq[1], 0.2 + 0.01) << "kind 2 holds vertically";
         // Joints 2 to 4 end up with zero lengths and zero height.
         for (int j : {2, 3, 4}) {
           EXPECT_EQ(m.LIzq[j] + m.LDer[j] + m.HC[j], 0) << j;
           EXPECT_EQ(e.Spread(Spread12)->Texto(3, j), "0.00") << j;
         }
         EXPECT_EQ(m.HC[5], 0.5) << "a spring with vertical stiffness holds";
       }},
      {"tramos marcados",
       [](ModeloViga& m) { m.TramoMarcado.assign(m.TramoMarcado.size(), true); },
       [](const ModeloViga& m, VigaDatos& e) {
         for (int i = 1; i <= m.NT; ++i) {
           // Every tick is cleared on opening.
           EXPECT_FALSE(m.TramoMarcado[i]);
           EXPECT_EQ(e.Spread(Spread10)->Texto(1, i), "");
         }
       }},
      {"factor por tramo",
       [](ModeloViga& m) { m.FMTramo[2] = 9; m.FMayoracion = 1.6; },
       [](const ModeloViga& m, VigaDatos& e) {
         // Every span takes FMayoracion, so the 9 on span 2 is replaced by 1.6.
         for (int i = 1; i <= m.NT; ++i) EXPECT_EQ(m.FMTramo[i], 1.6);
         EXPECT_EQ(e.Double1()->Valor(), "1.6");
       }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ModeloViga m = VigaCompleta("COMPLETA", 4);
    c.antes(m);
    VigaDatos& e = Editor(1);
    // The edited beam replaces the session's model, and ColoquePantalla refills the editor from
    // it, the same path a beam read from the file takes.
    sesion.Viga = m;  // as the project window read it
    e.ColoquePantalla();
    c.despues(sesion.Viga, e);
    VigaDatos::Unica().Descargar();
  }
}

TEST_F(VigaDatosApertura, ABeamWithoutSpansShowsOneJointAndNoSpan) {
  VigaDatos& e = Editor(1);
  // With NT 0 the joint grids keep one row and the span grids have none.
  sesion.Viga.NT = 0;
  e.ColoquePantalla();
  EXPECT_EQ(e.Spread(Spread1)->Filas(), 1);
  for (GridEditor n : {Spread2, Spread7, Spread9, Spread10}) EXPECT_EQ(e.Spread(n)->Filas(), 0) << n;
  EXPECT_EQ(e.Spread(Spread12)->Filas(), 1);
  EXPECT_EQ(e.Long(Long1)->Valor(), "0");
  e.DibujeBoceto();  // draws without failing
}

TEST_F(VigaDatosApertura, ACommaDecimalSeparatorShowsInEveryNumberCell) {
  // The separators are set before the editor opens, so every cell is formatted with them.
  sesion.SeparadorDecimal = u',';
  sesion.SeparadorMiles = u'.';
  Guardar(VigaCompleta("COMPLETA", 2));
  VigaDatos& e = Editor(1);
  const struct {
    GridEditor n;
    int columna;
    const char* texto;
  } celdas[] = {{Spread2, 1, "3,25"}, {Spread3, 2, "0,01"},  {Spread3, 3, "0,01"},
                {Spread5, 2, "1.000.000"}, {Spread6, 1, "0,25"}, {Spread8, 3, "0,50"},
                {Spread11, 2, "150"}, {Spread12, 3, "0,50"}};
  for (const auto& c : celdas)
    EXPECT_EQ(e.Spread(c.n)->Texto(c.columna, 1), c.texto) << "Spread" << c.n;
  EXPECT_EQ(e.Double1()->Valor(), "1,4");
  // Numero reads the comma text back, so "3,25" gives 3.25.
  EXPECT_EQ(e.Spread(Spread2)->Numero(1, 1), 3.25);
}

}  // namespace
