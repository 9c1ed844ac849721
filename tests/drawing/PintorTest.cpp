// The painter's frame: freeze, clearing, grid, span bodies, axis lines, span
// lengths, the empty beam and the failure path.
#include <limits>

#include "ErrorQor.h"
#include "Primitivas.h"
#include "ResultadosPrueba.h"

namespace {

// Matches only lines whose pen is not flagged propia and has exactly this style and colour.
bool EsLineaDePluma(const Trazo& t, int estilo, uint32_t color) {
  return t.tipo == Trazo::Linea && !t.pluma.propia && t.pluma.estilo == estilo &&
         t.pluma.color == color;
}

TEST(Cuadricula, LineasSegunEspaciado) {
  struct Caso {
    int32_t espaciado;
    size_t lineas;  // each way
  };
  // The count each way is the spacing minus one, whatever the canvas size. Spacing 45 gives 44
  // verticals at x 45 to 1980, then 44 horizontals. Spacing 1 draws nothing.
  for (const Caso c : {Caso{45, 44}, Caso{40, 39}, Caso{2, 1}, Caso{1, 0}}) {
    LienzoGrabador l(800, 600);
    EstadoVista v;
    v.CuadriculaActiva = true;
    DibujeCuadriculaFondo(l, v, c.espaciado);
    ASSERT_EQ(l.Trazos().size(), 2 * c.lineas) << c.espaciado;
    if (c.lineas == 0) continue;
    const Trazo& primera = l.Trazos().front();
    // All verticals are recorded before any horizontal, so index lineas is the first horizontal
    // line.
    const Trazo& ultimaVertical = l.Trazos()[c.lineas - 1];
    const Trazo& primeraHorizontal = l.Trazos()[c.lineas];
    EXPECT_EQ(primera.puntos, Pts({{c.espaciado, 0}, {c.espaciado, 600}}));
    const int32_t fin = c.espaciado * static_cast<int32_t>(c.lineas);
    EXPECT_EQ(ultimaVertical.puntos, Pts({{fin, 0}, {fin, 600}}));
    EXPECT_EQ(primeraHorizontal.puntos, Pts({{0, c.espaciado}, {800, c.espaciado}}));
    EXPECT_EQ(primera.pluma, (Pluma{PlumaSolida, 1, 0xEAE1D9}));
    // After the grid, the canvas is back on a pen flagged propia.
    EXPECT_TRUE(l.PenActual().propia);
  }
}

TEST(Cuadricula, ApagadaNoDibujaNiCambiaLaPluma) {
  LienzoGrabador l;
  EstadoVista v;
  v.CuadriculaActiva = false;
  DibujeCuadriculaFondo(l, v, 45);
  EXPECT_TRUE(l.Trazos().empty());
}

TEST(Cuadricula, SoloEnDibujosDePantalla) {
  for (bool pantalla : {true, false}) {
    Escena e({6});
    e.vista.CuadriculaActiva = true;
    e.vista.DibujoPantalla = pantalla;
    e.Dibuje();
    const auto grid = e.Trazos([](const Trazo& t) { return EsLineaDePluma(t, PlumaSolida, 0xEAE1D9); });
    // The 88 lines are 2 × 44, the count spacing 45 gives. Report pictures get no grid at all.
    EXPECT_EQ(grid.size(), pantalla ? 88u : 0u);
  }
}

TEST(DibujarLinea, UsaSuPlumaYDejaLaAnterior) {
  LienzoGrabador l;
  const Pluma otra{PlumaSolida, 1, 0x123456};
  l.SelectPen(otra);
  // The line carries the pen passed in, and the pen selected before the call is current again
  // afterwards.
  DibujarLinea(l, 1, 2, 30, 40, 0xFF, 1, PlumaRayaPuntoPunto);
  ASSERT_EQ(l.Trazos().size(), 1u);
  EXPECT_EQ(l.Trazos()[0].puntos, Pts({{1, 2}, {30, 40}}));
  EXPECT_EQ(l.Trazos()[0].pluma, (Pluma{PlumaRayaPuntoPunto, 1, 0xFF}));
  EXPECT_EQ(l.PenActual(), otra);
}

TEST(TextoGirado, EscapementEnDecimasRedondeadasAlPar) {
  struct Caso {
    double angulo;
    int32_t escapement;
  };
  // Angles become tenths of a degree, rounded half to even. 0.25 gives 2.5, which rounds to 2;
  // 0.75 gives 7.5, which rounds to 8; -36.87 gives -368.7, which rounds to -369.
  for (const Caso c : {Caso{0, 0}, Caso{90, 900}, Caso{0.25, 2}, Caso{0.75, 8}, Caso{-36.87, -369}}) {
    LienzoGrabador l;
    DibujeTextoGirado(l, "M", 5, 6, c.angulo);
    ASSERT_EQ(l.Trazos().size(), 1u);
    EXPECT_EQ(l.Trazos()[0].escapement, c.escapement) << c.angulo;
    EXPECT_EQ(l.Trazos()[0].puntos, Pts({{5, 6}}));
  }
  LienzoGrabador l;
  // Empty text records nothing.
  DibujeTextoGirado(l, "", 5, 6, 90);
  EXPECT_TRUE(l.Trazos().empty());
  // 3e8 degrees would be 3e9 tenths, more than an int32_t escapement holds. The call throws
  // ErrorQor and records no stroke.
  EXPECT_THROW(DibujeTextoGirado(l, "M", 0, 0, 3e8), ErrorQor);
  EXPECT_TRUE(l.Trazos().empty());
}

TEST(Pintor, VigaVaciaSoloLimpiaYLibera) {
  struct Caso {
    const char* nombre;
    std::initializer_list<double> luces;
    double ancho;
  };
  // A beam with no spans, with spans of zero length, or in a picture of zero width counts as
  // empty.
  const Caso casos[] = {{"sin tramos", {}, 800}, {"luces cero", {0, 0}, 800}, {"ancho cero", {6}, 0}};
  // As the windows draw too: the beam checked first, a result drawing asked for.
  for (bool ventana : {false, true}) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.nombre + std::string(ventana ? ", ventana" : ""));
      Escena e(c.luces, c.ancho);
      e.vista.CuadriculaActiva = true;
      // In window mode the beam check and a result view are switched on together.
      e.ctx.comprobarViga = e.vista.VerDiagramas = ventana;
      e.Dibuje();
      const auto& t = e.lienzo.Trazos();
      // The frame is always a freeze, a clear, then a release and a refresh at the end; the grid's
      // 88 lines lie between them.
      ASSERT_GE(t.size(), 4u);
      EXPECT_EQ(t[0].tipo, Trazo::Bloqueo);
      EXPECT_EQ(t[1].tipo, Trazo::Cls);
      EXPECT_EQ(t[t.size() - 2].tipo, Trazo::Liberacion);
      EXPECT_EQ(t.back().tipo, Trazo::Refresh);
      EXPECT_EQ(e.DeTipo(Trazo::Linea).size(), 88u);  // the grid only
      EXPECT_TRUE(e.DeTipo(Trazo::Poligono).empty());
      EXPECT_TRUE(e.mensajes.empty());
    }
  }
}

TEST(Pintor, CuerposDeTramo) {
  Escena e({6});
  e.Dibuje();
  const auto cuerpos = e.Rellenos(Trazo::Poligono, 0xF3DBCF);
  ASSERT_EQ(cuerpos.size(), 1u);
  // Joints at x 259 and 541, y 138; half depth 12.
  EXPECT_EQ(cuerpos[0].puntos, Pts({{259, 150}, {541, 150}, {541, 126}, {259, 126}}));
  EXPECT_TRUE(cuerpos[0].pluma.propia);
  EXPECT_EQ(cuerpos[0].modo, ModoCopia);
}

TEST(Pintor, TramoMarcadoYAlasDeAcero) {
  for (uint8_t acero : {0, 1}) {
    Escena e({4, 4, 4});
    e.viga.TramoMarcado[2] = true;
    e.viga.OpcionConcreto = acero;
    e.Dibuje();
    // The two unmarked spans keep the usual body colour, and the marked span gets its own colour.
    EXPECT_EQ(e.Rellenos(Trazo::Poligono, 0xF3DBCF).size(), 2u);
    const auto marcado = e.Rellenos(Trazo::Poligono, 0xB9ECFF);
    ASSERT_EQ(marcado.size(), 1u);
    // Span 2 runs from x 306 to 494 at 47 px/m (joints at 400 -/+ 6 m).
    EXPECT_EQ(marcado[0].puntos.front().x, 306);
    EXPECT_EQ(marcado[0].puntos[1].x, 494);
    const auto alas = e.Trazos([](const Trazo& t) {
      return t.tipo == Trazo::Linea && t.pluma.propia && t.relleno == RellenoSolido;
    });
    if (acero) {
      // Steel adds two flange lines per span, 4 pixels inside the body's edges: span 1 runs at y
      // 146 and 130 against the body's 150 and 126.
      ASSERT_EQ(alas.size(), 6u);
      EXPECT_EQ(alas[0].puntos, Pts({{118, 146}, {306, 146}}));
      EXPECT_EQ(alas[1].puntos, Pts({{118, 130}, {306, 130}}));
    } else {
      EXPECT_TRUE(alas.empty());
    }
  }
}

TEST(Pintor, TramoVerticalSinCuerpoYConCotaCero) {
  Escena e({5, 5});
  // Span 2 becomes vertical. Only span 1 gets a body, span 2's horizontal length reads 0.00, and
  // each of the three joints gets an axis line.
  e.Desplace(3, -5, 3);  // joint 3 right above joint 2
  e.Dibuje();
  EXPECT_EQ(e.Rellenos(Trazo::Poligono, 0xF3DBCF).size(), 1u);
  EXPECT_EQ(e.Textos("5.00").size(), 1u);
  EXPECT_EQ(e.Textos("0.00").size(), 1u);
  EXPECT_EQ(e.Trazos([](const Trazo& t) { return EsLineaDePluma(t, PlumaRayaPuntoPunto, 0xFF); }).size(), 3u);
}

TEST(Pintor, CotaNegativaCuandoLaJuntaQuedaAtras) {
  Escena e({1, 1});
  // Joint 2 ends at x -0.5. Span 1 then reads -0.50, and span 2, from -0.5 to 2, reads 2.50.
  e.Desplace(2, -1.5, 0);
  e.Dibuje();
  EXPECT_EQ(e.Textos("-0.50").size(), 1u);
  EXPECT_EQ(e.Textos("2.50").size(), 1u);
}

TEST(Pintor, LineasDeEjeSegunLaVista) {
  // In the editor's view (origin at 600 / 2.2) the flags still place the lines;
  // joint 1 at x 259, the body's lower edge at 284.73, the base line at 272.73.
  struct Caso {
    const char* vista;
    bool diagramas, diseno, reacciones;
    std::vector<std::pair<int32_t, int32_t>> tramos;
  };
  const Caso casos[] = {
      {"carga", false, false, false, {{285, 351}}},
      {"diagramas", true, false, false, {{285, 643}}},
      {"diseno", false, true, false, {{285, 318}, {285, 188}, {360, 653}}},
      {"reacciones", false, false, true, {{285, 348}, {285, 188}}},
  };
  for (const Caso& c : casos) {
    Escena e({6});
    e.vista.VistaEditor = 1;
    e.vista.VerDiagramas = c.diagramas;
    e.vista.VerDiseno = c.diseno;
    e.vista.VerReacciones = c.reacciones;
    e.Dibuje();
    auto ejes = e.Trazos([](const Trazo& t) { return EsLineaDePluma(t, PlumaRayaPuntoPunto, 0xFF); });
    // Each of the two joints draws the same set of segments. Only the first set, the one at joint
    // 1, is checked.
    ASSERT_EQ(ejes.size(), 2 * c.tramos.size()) << c.vista;
    for (size_t k = 0; k < c.tramos.size(); ++k) {
      EXPECT_EQ(ejes[k].puntos, Pts({{259, c.tramos[k].first}, {259, c.tramos[k].second}})) << c.vista;
    }
    EXPECT_TRUE(e.lienzo.PenActual().propia);
  }
}

TEST(Pintor, LineaDeCotaYLongitudes) {
  Escena e({6});
  e.Dibuje();
  const auto cota = e.Trazos([](const Trazo& t) { return EsLineaDePluma(t, PlumaInterior, 0xFF); });
  ASSERT_EQ(cota.size(), 3u);
  // Besides the main line, one tick is drawn across each joint: a 12 x 12 diagonal centred on
  // (259, 193) and one centred on (541, 193).
  EXPECT_EQ(cota[0].puntos, Pts({{251, 193}, {549, 193}}));  // yb + 55, 8 beyond the ends
  EXPECT_EQ(cota[1].puntos, Pts({{253, 199}, {265, 187}}));
  EXPECT_EQ(cota[2].puntos, Pts({{535, 199}, {547, 187}}));
  const auto rotulo = e.Textos("6.00");
  ASSERT_EQ(rotulo.size(), 1u);
  EXPECT_EQ(rotulo[0].puntos, Pts({{370, 157}, {430, 217}}));  // 60 square about (400, yb + 49)
  EXPECT_EQ(rotulo[0].formato, TextoCentrado);
  EXPECT_EQ(rotulo[0].fuente.nombre, "Arial");
  EXPECT_DOUBLE_EQ(rotulo[0].fuente.tamano, 8);
}

TEST(Pintor, CotaEnLaVistaDeDiseno) {
  Escena e({6});
  e.vista.VistaEditor = 1;
  e.vista.VerDiseno = true;
  e.Dibuje();
  const auto cota = e.Trazos([](const Trazo& t) { return EsLineaDePluma(t, PlumaInterior, 0xFF); });
  ASSERT_FALSE(cota.empty());
  // The design view lifts the dimension line to yb + 35 = 308, with yb rounded to 273.
  EXPECT_EQ(cota[0].puntos[0].y, 308);  // yb + 35
  const auto rotulo = e.Textos("6.00");
  ASSERT_EQ(rotulo.size(), 1u);
  EXPECT_EQ(rotulo[0].puntos, Pts({{370, 287}, {430, 347}}));  // about yb + 44
}

TEST(Pintor, DejaModoCopiaYRellenoTransparente) {
  Escena e({6});
  e.Apoyo(1, ApoyoFijo);
  e.Accion(2, 100, 100, 100);
  e.vista.NumerarJuntas = true;
  e.Dibuje();
  // After a full drawing the canvas is in copy mode with a transparent fill and a pen flagged
  // propia, framed by release and refresh.
  EXPECT_EQ(e.lienzo.DrawMode(), ModoCopia);
  EXPECT_EQ(e.lienzo.FillStyle(), RellenoTransparente);
  EXPECT_TRUE(e.lienzo.PenActual().propia);
  const auto& t = e.lienzo.Trazos();
  EXPECT_EQ(t.front().tipo, Trazo::Bloqueo);
  EXPECT_EQ(t[t.size() - 2].tipo, Trazo::Liberacion);
  EXPECT_EQ(t.back().tipo, Trazo::Refresh);
}

// After the beam and its title, outside the editor's view only, one result drawing
// per flag in the order diagrams, design, reactions, each starting on the regular
// Tahoma the title leaves.
TEST(Pintor, DibujosDeResultadoSegunLasBanderas) {
  struct Caso {
    const char* nombre;
    uint8_t editor;
    bool diagramas, diseno, reacciones;
    std::vector<std::string> leyendas;  // the first caption of each drawing made
  };
  const Caso casos[] = {
      {"ninguno", 0, false, false, false, {}},
      {"diagramas", 0, true, false, false, {"MOMENTOS"}},
      {"diseno", 0, false, true, false, {"REACCION"}},
      {"reacciones", 0, false, false, true, {"R(Última)"}},
      {"los tres", 0, true, true, true, {"MOMENTOS", "REACCION", "R(Última)"}},
      {"editor", 1, true, true, true, {}},
  };
  for (const Caso& c : casos) {
    Escena e({6});
    e.Seccion(0.3, 0.5);
    DatosConcreto(e);
    ResultadosEnCero(e);
    e.viga.NombreVigaActual = "V-1";
    e.vista.VistaEditor = c.editor;
    e.vista.VerDiagramas = c.diagramas;
    e.vista.VerDiseno = c.diseno;
    e.vista.VerReacciones = c.reacciones;
    e.Dibuje();
    EXPECT_TRUE(e.mensajes.empty()) << c.nombre;
    const auto& t = e.lienzo.Trazos();
    // The captions are sought only after the beam's title, and each must come later in the
    // recording.
    const auto titulo = std::find_if(t.begin(), t.end(), [](const Trazo& x) { return x.texto == "V-1"; });
    ASSERT_NE(titulo, t.end()) << c.nombre;
    std::vector<std::string> vistas;
    for (auto k = t.begin(); k != t.end(); ++k) {
      // The first caption of each result drawing identifies it, so the order of the captions gives
      // the order of the drawings.
      if (k->texto != "MOMENTOS" && k->texto != "REACCION" && k->texto != "R(Última)") continue;
      vistas.push_back(k->texto);
      EXPECT_GT(k - titulo, 0) << c.nombre;
      EXPECT_EQ(k->fuente.nombre, "Tahoma") << c.nombre;
      EXPECT_FALSE(k->fuente.negrita || k->fuente.subrayada) << c.nombre;
    }
    EXPECT_EQ(vistas, c.leyendas) << c.nombre;
  }
}

// The failure path: the drawing stops, the picture is freed and refreshed, then
// the error is shown, and the painter returns normally.
TEST(Pintor, FallaInformadaDespuesDeLiberar) {
  struct Caso {
    const char* causa;
    std::function<void(Escena&)> prepare;
    int numero;
    std::string mensaje;
    bool conCuerpos;
  };
  const Caso casos[] = {
      {"mitad del alto fuera de 16 bits",
       [](Escena& e) { e.Dibuje(); e.vista.FactorZoom = 1e9; }, 6, "Desbordamiento    ", false},
      {"alto de capa de cargas fuera de 16 bits",
       [](Escena& e) { e.viga.W1[1] = 500; e.Dibuje(); e.vista.FactorZoom = 2000; }, 6,
       "Desbordamiento    ", true},
      // Only a beam of no finite length gets no scale at all.
      {"escala base cero", [](Escena& e) { e.viga.LT[1] = std::numeric_limits<double>::infinity(); }, 11,
       "División por cero    ", false},
      {"arreglo corto", [](Escena& e) { e.viga.NombreEje.resize(1); }, 9,
       "Subíndice fuera del intervalo    ", true},
      // The design strip meets results of no beam once its arrows' fill is set.
      {"dibujo de resultados", [](Escena& e) { e.vista.VerDiseno = true; }, 9,
       "Subíndice fuera del intervalo    ", true},
  };
  for (const Caso& c : casos) {
    // 10 × 80 keeps the picture 800 wide.
    Escena e({6}, 10 * 80);
    // Some cases draw once before changing the zoom, so that the next drawing overflows. That
    // first drawing's messages are cleared before the drawing under test.
    c.prepare(e);
    e.mensajes.clear();
    std::vector<Trazo::Tipo> alInformar;
    // The replaced callback notes the last two strokes at the moment of reporting. This proves
    // that the release and the refresh come before the message.
    e.ctx.informe = [&](const std::string& m, const std::string& t) {
      e.mensajes.push_back(m);
      e.titulos.push_back(t);
      const auto& tr = e.lienzo.Trazos();
      alInformar = {tr[tr.size() - 2].tipo, tr.back().tipo};
    };
    e.Dibuje();
    ASSERT_EQ(e.mensajes.size(), 1u) << c.causa;
    EXPECT_EQ(e.mensajes[0], c.mensaje) << c.causa;
    EXPECT_EQ(e.titulos[0], "Error Número: " + std::to_string(c.numero)) << c.causa;
    EXPECT_EQ(alInformar, (std::vector<Trazo::Tipo>{Trazo::Liberacion, Trazo::Refresh})) << c.causa;
    // Causes met after the bodies are drawn leave the one body in the recording; earlier causes
    // leave none.
    EXPECT_EQ(e.Rellenos(Trazo::Poligono, 0xF3DBCF).size(), c.conCuerpos ? 1u : 0u) << c.causa;
    // The picture is left as a complete drawing leaves it.
    EXPECT_TRUE(e.lienzo.PenActual().propia) << c.causa;
    EXPECT_EQ(e.lienzo.DrawMode(), ModoCopia) << c.causa;
    EXPECT_EQ(e.lienzo.FillStyle(), RellenoTransparente) << c.causa;
  }
}

// The canvas is made bold and underlined beforehand, yet the load label is drawn regular, so the
// painter resets the font before its labels.
TEST(Pintor, TrasUnaFallaLasEtiquetasVuelvenARegulares) {
  Escena e({6});
  e.lienzo.FontBold(true);
  e.lienzo.FontUnderline(true);
  e.viga.W1[1] = 500;
  e.Dibuje();
  const auto valor = e.Textos("500");
  ASSERT_EQ(valor.size(), 1u);
  EXPECT_FALSE(valor[0].fuente.negrita);
  EXPECT_FALSE(valor[0].fuente.subrayada);
}

TEST(Pintor, FallaSinInformeNoSeCae) {
  Escena e({6});
  // The emptied axis names make the drawing fail. With no callback set, the painter still ends the
  // recording with a refresh.
  e.viga.NombreEje.clear();
  e.ctx.informe = nullptr;
  e.Dibuje();
  EXPECT_EQ(e.lienzo.Trazos().back().tipo, Trazo::Refresh);
}

}  // namespace
