// Axis names, the beam title and the joint numbers.
#include <cmath>

#include "Escena.h"

namespace {

// The fill colour of the axis-name and joint-number circles.
constexpr uint32_t ColorCirculo = 0xD6F4FF;

// Two 5 m spans at 40 px/m moved down 62: joints at x 200, 400, 600 and y 200.
void CentreEn200(Escena& e) { e.vista.PanVistaY = 62; }

// Axis-name circles are the solid-filled ellipses drawn with PlumaInterior in ColorCirculo.
// Joint-number circles use PlumaSolida, so they are left out.
std::vector<Trazo> CirculosDeEje(const Escena& e) {
  return e.Trazos([](const Trazo& t) {
    return t.tipo == Trazo::Elipse && t.pluma.estilo == PlumaInterior && t.colorRelleno == ColorCirculo &&
           t.relleno == RellenoSolido;
  });
}

TEST(NombresEjes, CirculoYNombreEnLasCajasDelEjemplo) {
  struct Caso {
    double zoom;
    std::vector<Punto> circulo, caja;
  };
  // The circle and the name box share one centre: (401, 290) at K = 1 and (401.5, 312.5) at K =
  // 1.25. The box is 40 square at K = 1 and 50 at K = 1.25.
  const Caso casos[] = {
      // K = 1: "WW" 21 wide, D = 25, name line at 290.
      {1, {{388, 278}, {414, 302}}, {{381, 270}, {421, 310}}},
      // K = 1.25: "WW" 26.25 wide, D = 31, name line at 312.5.
      {1.25, {{386, 297}, {417, 328}}, {{376, 288}, {426, 338}}},
  };
  for (const Caso& c : casos) {
    Escena e({5, 5});
    CentreEn200(e);
    e.viga.NombreEje[2] = "B";
    // The first drawing is at zoom 1. Only the second drawing's strokes are checked: one circle
    // and one name.
    e.Dibuje();
    e.vista.FactorZoom = c.zoom;
    e.Dibuje();
    const auto circulos = CirculosDeEje(e);
    ASSERT_EQ(circulos.size(), 1u) << c.zoom;
    EXPECT_EQ(circulos[0].puntos, c.circulo) << c.zoom;
    EXPECT_EQ(circulos[0].pluma, (Pluma{PlumaInterior, 1, 0}));
    const auto nombre = e.Textos("B");
    ASSERT_EQ(nombre.size(), 1u);
    EXPECT_EQ(nombre[0].tipo, Trazo::TextoCaja);
    EXPECT_EQ(nombre[0].puntos, c.caja) << c.zoom;
    EXPECT_EQ(nombre[0].formato, TextoCentrado);
    EXPECT_EQ(nombre[0].relleno, RellenoTransparente);  // circles first, then names
    // The name font is 10 points times the zoom.
    EXPECT_DOUBLE_EQ(nombre[0].fuente.tamano, 10 * c.zoom);
    EXPECT_EQ(nombre[0].fuente.nombre, "Arial");
  }
}

// Names of blanks only, or empty ones, get no circle and no text. " A&B " is written with its
// spaces and ampersand. Its box starts at x 381, as the 1-letter "B" does, so the box width does
// not depend on the text.
TEST(NombresEjes, BlancosSinCirculoYNombresComoSeEscribieron) {
  Escena e({5, 5});
  CentreEn200(e);
  e.viga.NombreEje[1] = "   ";
  e.viga.NombreEje[2] = " A&B ";
  e.viga.NombreEje[3] = "";
  e.Dibuje();
  EXPECT_EQ(CirculosDeEje(e).size(), 1u);
  const auto nombres = e.Textos(" A&B ");
  ASSERT_EQ(nombres.size(), 1u);
  EXPECT_EQ(nombres[0].puntos[0].x, 381);
  EXPECT_TRUE(e.Textos("   ").empty());
}

// The name line sits 90 below the base line in the load and diagram views and 95 above it with
// design or reactions. The box top is 20 above that line at K = 1.
TEST(NombresEjes, EncimaDeLaVigaSoloParaDisenoYReacciones) {
  struct Caso {
    const char* vista;
    bool diagramas, diseno, reacciones;
    double desplazamiento;  // of the name line from the base line, K = 1
  };
  const Caso casos[] = {{"carga", false, false, false, 90},
                        {"diagramas", true, false, false, 90},
                        {"diseno", false, true, false, -95},
                        {"reacciones", false, false, true, -95}};
  for (const Caso& c : casos) {
    Escena e({5, 5});
    e.viga.NombreEje[2] = "B";
    e.vista.VistaEditor = 1;  // no result drawing, positions still by the flags
    e.vista.VerDiagramas = c.diagramas;
    e.vista.VerDiseno = c.diseno;
    e.vista.VerReacciones = c.reacciones;
    e.Dibuje();
    const double yb = 600 / 2.2;
    const auto nombre = e.Textos("B");
    ASSERT_EQ(nombre.size(), 1u);
    EXPECT_EQ(nombre[0].puntos[0].y, std::nearbyint(yb + c.desplazamiento - 20)) << c.vista;
  }
}

// Only the bold 11-point Tahoma title is measured as 80 x 18; other texts keep the recorder's
// metrics. Its box is expected at x 104 to 186 (82 wide) and y 320 to 338 (18 high), with joint 1
// at x 100.
TEST(Titulo, CajaDelEjemplo) {
  Escena e({6});
  e.vista.PanVistaX = -159;  // joint 1 at x 100
  CentreEn200(e);
  e.viga.NombreVigaActual = "V-1";
  auto esTitulo = [](const Fuente& f) { return f.nombre == "Tahoma" && f.negrita && f.tamano == 11; };
  const auto ancho = e.lienzo.medidaAncho;
  const auto alto = e.lienzo.medidaAlto;
  e.lienzo.medidaAncho = [=](std::string_view t, const Fuente& f) { return esTitulo(f) ? 80.0 : ancho(t, f); };
  e.lienzo.medidaAlto = [=](std::string_view t, const Fuente& f) { return esTitulo(f) ? 18.0 : alto(t, f); };
  e.Dibuje();
  const auto titulo = e.Textos("V-1");
  ASSERT_EQ(titulo.size(), 1u);
  EXPECT_EQ(titulo[0].puntos, Pts({{104, 320}, {186, 338}}));
  EXPECT_EQ(titulo[0].formato, TextoIzquierda);
  EXPECT_TRUE(titulo[0].fuente.subrayada);
  // Drawing the title leaves the canvas font as plain 8-point Tahoma.
  EXPECT_EQ(e.lienzo.FuenteActual(), (Fuente{"Tahoma", 8, false, false}));
}

TEST(Titulo, FilaSegunVistaYDesfase) {
  struct Caso {
    const char* vista;
    bool diagramas, diseno, reacciones;
    double bajoBase;  // K = 1, report picture of a concrete beam: offset 160
  };
  // The title row lies below the base line. Load alone gives 120 and diagrams give 370, with or
  // without design. Design gives 368 and reactions 300, each plus the 160 offset, when diagrams
  // are off.
  const Caso casos[] = {{"carga", false, false, false, 120},
                        {"diagramas", true, false, false, 370},
                        {"diseno", false, true, false, 368 + 160},
                        {"reacciones", false, false, true, 300 + 160},
                        {"diagramas y diseno", true, true, false, 370},
                        {"diseno y reacciones", false, true, true, 368 + 160}};
  for (const Caso& c : casos) {
    Escena e({6});
    e.viga.NombreVigaActual = "Viga & 1";
    e.vista.DibujoPantalla = false;
    e.vista.VistaEditor = 1;
    e.vista.VerDiagramas = c.diagramas;
    e.vista.VerDiseno = c.diseno;
    e.vista.VerReacciones = c.reacciones;
    e.Dibuje();
    ASSERT_DOUBLE_EQ(e.vista.DesfaseResultados, 160);
    const auto titulo = e.Textos("Viga & 1");
    ASSERT_EQ(titulo.size(), 1u) << c.vista;
    EXPECT_EQ(titulo[0].puntos[0].y, std::nearbyint(600 / 2.2 + c.bajoBase)) << c.vista;
  }
}

TEST(Titulo, NombreVacioNoSeEscribe) {
  Escena e({6});
  e.Dibuje();
  // An empty beam name writes no bold boxed text.
  EXPECT_TRUE(e.Trazos([](const Trazo& t) { return t.tipo == Trazo::TextoCaja && t.fuente.negrita; }).empty());
}

TEST(NumerosJuntas, CirculoYNumeroCentradosEnCadaJunta) {
  Escena e({5, 5});
  CentreEn200(e);
  e.vista.NumerarJuntas = true;
  e.Dibuje();
  const auto circulos = e.Trazos([](const Trazo& t) { return t.tipo == Trazo::Elipse && t.pluma.estilo == PlumaSolida && !t.pluma.propia; });
  // One circle per joint, each 24 across and centred on the joint, e.g. (188, 188) to (212, 212)
  // around (200, 200).
  ASSERT_EQ(circulos.size(), 3u);
  // "WW" 16.8 -> 17 wide at 8 points: half 8.5, plus 4.
  EXPECT_EQ(circulos[0].puntos, Pts({{188, 188}, {212, 212}}));
  EXPECT_EQ(circulos[1].puntos, Pts({{388, 188}, {412, 212}}));
  EXPECT_EQ(circulos[2].puntos, Pts({{588, 188}, {612, 212}}));
  EXPECT_EQ(circulos[1].colorRelleno, ColorCirculo);
  EXPECT_EQ(circulos[1].pluma.color, 0u);
  const auto numero = e.Textos("2");
  ASSERT_EQ(numero.size(), 1u);
  // "2" is 8 wide and 12 high at 8 points, centred on (400, 200), which puts its corner at (396,
  // 194).
  EXPECT_EQ(numero[0].puntos, Pts({{396, 194}}));
  EXPECT_EQ(numero[0].fuente, (Fuente{"Tahoma", 8, false, false}));
  // Each circle just before its number.
  const auto& t = e.lienzo.Trazos();
  const auto pos = std::find_if(t.begin(), t.end(), [](const Trazo& x) { return x.texto == "2"; });
  // The number was found, so pos - 1 stays inside the list.
  EXPECT_EQ((pos - 1)->tipo, Trazo::Elipse);
}

TEST(NumerosJuntas, ApagadosNoDibujanNada) {
  Escena e({5, 5});
  e.Dibuje();
  // With NumerarJuntas off, no Tahoma stroke is recorded except the Refresh and Liberacion kinds.
  EXPECT_TRUE(e.Trazos([](const Trazo& t) { return t.fuente.nombre == "Tahoma" && t.tipo != Trazo::Refresh && t.tipo != Trazo::Liberacion; }).empty());
  EXPECT_TRUE(e.Textos("2").empty());
}

}  // namespace
