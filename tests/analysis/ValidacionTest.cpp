// Beams the analysis cannot take get a Spanish message naming the cause, and the
// results then describe no beam: all zeros, sized for the beam at hand.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "Analisis.h"
#include "VigaPrueba.h"

namespace {

// A loaded 2-span beam on a pin and two rollers, to be spoiled by each case.
ModeloViga VigaSana() {
  ModeloViga v = VigaDeTramos({5, 4});
  v.W1[1] = v.W1[2] = 1000;
  Apoyar(v, 1, ApoyoFijo);
  Apoyar(v, 2, RodilloEnX);
  Apoyar(v, 3, RodilloEnX);
  return v;
}

void ExpectEnCero(const ResultadosAnalisis& r, int nt) {
  ASSERT_EQ(r.NumeroJuntas, nt + 1);
  ASSERT_EQ(r.MomentoInicial.size(), static_cast<size_t>(nt) + 1);
  ASSERT_EQ(r.ReaccionVertical.size(), static_cast<size_t>(nt) + 2);
  for (const auto* v : {&r.MomentoInicial, &r.CortanteFinal, &r.ReaccionVertical,
                        &r.DesplazamientoJuntaY, &r.CoordenadaX})
    for (double x : *v) EXPECT_EQ(x, 0);
}

}  // namespace

TEST(Validacion, UnanalysableBeamsNameTheirCause) {
  struct Caso {
    const char* fragmento;
    std::function<void(ModeloViga&, DatosProyecto&)> estropear;
  };
  const Caso casos[] = {
      {"no tiene apoyos ni resortes",
       [](ModeloViga& v, DatosProyecto&) { v.NumJuntasRestringidas = 0; }},
      {"giro",  // one pin under a load off its joint
       [](ModeloViga& v, DatosProyecto&) { v.NumJuntasRestringidas = 1; }},
      {"giro",  // the pin listed twice is still one point
       [](ModeloViga& v, DatosProyecto&) {
         v.Apoyo[2] = ApoyoFijo;
         v.R1[2] = 1;
         v.NumJuntasRestringidas = 2;
       }},
      {"desplazamiento horizontal",  // rollers only, and a load square to a sloped span
       [](ModeloViga& v, DatosProyecto&) {
         v.Apoyo[1] = RodilloEnX;
         Desplazar(v, 3, 0, 2);
         v.Gravedad[2] = 1;
       }},
      {"desplazamiento vertical",  // rollers along Y hold nothing vertically
       [](ModeloViga& v, DatosProyecto&) {
         for (int r = 1; r <= 3; ++r) v.Apoyo[r] = RodilloEnY;
       }},
      {"giro",  // the rollers' rows of a kind that restrains nothing leave the pin alone
       [](ModeloViga& v, DatosProyecto&) { v.Apoyo[2] = v.Apoyo[3] = 5; }},
      {"no tiene apoyos ni resortes",
       [](ModeloViga& v, DatosProyecto&) { v.Apoyo[1] = v.Apoyo[2] = v.Apoyo[3] = 0; }},
      {"área e inercia", [](ModeloViga& v, DatosProyecto&) { v.B1[1] = 0; }},
      {"área e inercia", [](ModeloViga& v, DatosProyecto&) { v.T1[1] = -0.5; }},
      {"tipo de viga 0", [](ModeloViga& v, DatosProyecto&) { v.VT[2] = 0.4; }},
      {"tipo de viga 3", [](ModeloViga& v, DatosProyecto&) { v.VT[2] = 3; }},
      {"junta 0", [](ModeloViga& v, DatosProyecto&) { v.R1[3] = 0; }},
      {"junta 4", [](ModeloViga& v, DatosProyecto&) { PonerAccion(v, 4, 0, 100, 0); }},
      {"junta 0", [](ModeloViga& v, DatosProyecto&) { PonerResorte(v, 0, 0, 1e5, 0); }},
      {"tramo 1 tiene longitud nula", [](ModeloViga& v, DatosProyecto&) { v.LT[1] = 0; }},
      {"tramo 2 tiene longitud nula",
       [](ModeloViga& v, DatosProyecto&) { Desplazar(v, 3, -4, 0); }},
      // 5 m lost beside 1e17 m in the sum that places joint 3: the number is named.
      {"El tramo 2 mide 5 m a lo largo de X, que se pierden en la suma que sitúa sus juntas; revise el "
       "campo LT, que vale 1e+17 (tabla Tramos, viga \"V-SANA\", tramo 1).",
       [](ModeloViga& v, DatosProyecto&) {
         v.NombreVigaActual = "V-SANA";
         v.LT[1] = 1e17;
         v.LT[2] = 5;
       }},
      // The same span run backwards keeps its own length, lost in the same sum.
      {"El tramo 2 mide -5 m a lo largo de X, que se pierden en la suma que sitúa sus juntas; revise el "
       "campo LT, que vale 1e+17 (tabla Tramos, viga \"V-SANA\", tramo 1).",
       [](ModeloViga& v, DatosProyecto&) {
         v.NombreVigaActual = "V-SANA";
         v.LT[1] = 1e17;
         v.LT[2] = -5;
       }},
      {"El tramo 2 mide 1e-07 m a lo largo de X, que se pierden en la suma que sitúa sus juntas; revise las "
       "longitudes de los tramos y los desplazamientos de las juntas.",
       [](ModeloViga& v, DatosProyecto&) {
         v.LT[1] = 9999999999.99;
         v.LT[2] = 1e-7;
       }},
      {"vertical",
       [](ModeloViga& v, DatosProyecto&) {
         Desplazar(v, 2, -5, 3);
         PonerPuntual(v, 1, 1000, 0);
       }},
      {"(FC)", [](ModeloViga&, DatosProyecto& d) { d.FC = 0; }},
      {"(FC)", [](ModeloViga&, DatosProyecto& d) { d.FC = -250; }},
      {"acero",
       [](ModeloViga& v, DatosProyecto& d) {
         v.OpcionConcreto = 1;
         d.ModuloAcero = 0;
       }},
      {"factor de forma",
       [](ModeloViga&, DatosProyecto& d) {
         d.DEFCOR = true;
         d.CFormaConcreto = -1;
       }},
      {"cargas del tipo 2", [](ModeloViga& v, DatosProyecto&) { v.CantW2[1] = 11; }},
      {"rigidez vertical",  // a spring pulling harder than the beam can hold
       [](ModeloViga& v, DatosProyecto&) {
         v.NumJuntasRestringidas = 2;  // joint 3 becomes a cantilever end
         PonerResorte(v, 3, 0, -1e12, 0);
       }},
  };
  for (const Caso& c : casos) {
    ModeloViga v = VigaSana();
    DatosProyecto d = DatosDePrueba();
    c.estropear(v, d);
    ResultadosAnalisis r;
    SCOPED_TRACE(c.fragmento);
    EsperarError([&] { AnalizarViga(v, d, r); }, ErrDatosNoValidos, c.fragmento);
    ExpectEnCero(r, v.NT);
  }
}

// A joint action read as infinite or NaN: the overflow error, and
// no infinity or NaN left in the results.
TEST(Validacion, NonFiniteResultsRaiseOverflow) {
  for (double accion : {-std::numeric_limits<double>::infinity(), std::nan("")}) {
    ModeloViga v = VigaSana();
    PonerAccion(v, 2, accion, accion, 0);
    ResultadosAnalisis r;
    EsperarError([&] { AnalizarViga(v, DatosDePrueba(), r); }, ErrDesbordamiento,
                 "no es un número finito");
    ExpectEnCero(r, v.NT);
  }
}

TEST(Validacion, FailureLeavesNoResultsOfTheBeamBefore) {
  ResultadosAnalisis r;
  ModeloViga larga = VigaDeTramos({5, 5, 5});
  larga.W1[1] = 1000;
  Apoyar(larga, 1, Empotramiento);
  AnalizarViga(larga, DatosDePrueba(), r);
  ASSERT_NE(r.MomentoInicial[1], 0);

  ModeloViga corta = VigaDeTramos({5});
  corta.W1[1] = 1000;
  EXPECT_THROW(AnalizarViga(corta, DatosDePrueba(), r), ErrorQor);
  ExpectEnCero(r, 1);
}

TEST(Validacion, CountsBeyondSixteenBitsOverflow) {
  // 3 x 11001 degrees of freedom do not fit 16 bits.
  ModeloViga v = ContinuaUniforme(11000, 5, 1000);
  ResultadosAnalisis r;
  AnalizarViga(ContinuaUniforme(2, 5, 1000), DatosDePrueba(), r);
  EsperarError([&] { AnalizarViga(v, DatosDePrueba(), r); }, ErrDesbordamiento, "");
  EXPECT_TRUE(r.MomentoInicial.empty());

  v = VigaDeTramos({5});
  v.NT = -1;
  EXPECT_THROW(AnalizarViga(v, DatosDePrueba(), r), ErrorQor);
  EXPECT_TRUE(r.ReaccionVertical.empty());
}

// A whole number that overflows names what overflowed and where: the load or the
// self weight with its span and beam, or the spans against their limit. So does a
// stored number beyond what the arithmetic takes, too large or, for a size, a
// modulus or a length, too near zero, that leaves a stiffness, its inverse or a
// result infinite: the field, its value and its place in the file.
TEST(Validacion, AnOverflowSaysWhatAndWhere) {
  struct Caso {
    const char* que;
    std::function<void(ModeloViga&, DatosProyecto&)> preparar;
    std::string fragmento;
  };
  const Caso casos[] = {
      {"W1 at its bound and a self weight",
       [](ModeloViga& v, DatosProyecto& d) {
         v.W1[2] = INT32_MAX;
         d.PPV = true;
       },
       "la carga uniforme W1 más el peso propio del tramo 2 de la viga \"V-SANA\" vale 2147484007 kgf/m"},
      {"a concrete weight of 1e300",
       [](ModeloViga&, DatosProyecto& d) {
         d.PPV = true;
         d.PesoConcreto = 1e300;
       },
       "el peso propio (B1 x T1 x PesoConcreto) del tramo 1 de la viga \"V-SANA\" vale 1.5e+299 kgf/m"},
      {"a self weight beyond the whole numbers on span 3 alone, of type 2",
       [](ModeloViga& v, DatosProyecto& d) {
         v = VigaDeTramos({5, 4, 3});
         v.NumTiposDivuz = 2;
         v.B1 = {0, 0.3, 1.2};
         v.T1 = {0, 0.5, 2.0};
         v.Designacion.resize(3);
         v.VT[3] = 2;
         Apoyar(v, 1, ApoyoFijo);
         Apoyar(v, 4, RodilloEnX);
         d.PPV = true;
         d.PesoConcreto = 1e9;  // type 1 weighs 1.5e8 kgf/m, type 2 2.4e9
       },
       "el peso propio (B1 x T1 x PesoConcreto) del tramo 3 de la viga \"V-SANA\" vale 2.4e+09 kgf/m"},
      {"a partial trapezoid from the least to the largest",
       [](ModeloViga& v, DatosProyecto&) { PonerTrapecio(v, 1, INT32_MIN, INT32_MAX, 0, 1); },
       "la diferencia WDer8_1 - WIzq8_1 del tramo 1 de la viga \"V-SANA\" vale 4294967295"},
      {"10922 spans",
       [](ModeloViga& v, DatosProyecto&) { v = ContinuaUniforme(10922, 5, 1000); },
       "tiene 10922 tramos, y se calculan hasta 10921."},
      {"a steel modulus near zero",
       [](ModeloViga& v, DatosProyecto& d) {
         v.OpcionConcreto = 1;
         d.ModuloAcero = 1e-320;
       },
       "la flexibilidad del tramo 1 no es un número finito; revise el campo ModuloAcero, que vale "
       "1e-320 (tabla GeneralProyecto)."},
      {"a width beyond the arithmetic", [](ModeloViga& v, DatosProyecto&) { v.B1[1] = 1e308; },
       "la rigidez del tramo 1 no es un número finito; revise el campo B1, que vale 1e+308 "
       "(tabla TiposDivuz, viga \"V-SANA\", fila 1)."},
      {"a width far beyond the arithmetic beside a depth beyond the cells, checked after it",
       [](ModeloViga& v, DatosProyecto&) {
         v.B1[1] = 1e308;
         v.T1[1] = 1e20;
       },
       "la rigidez del tramo 1 no es un número finito; revise el campo B1, que vale 1e+308 "
       "(tabla TiposDivuz, viga \"V-SANA\", fila 1)."},
      {"a width far beyond the arithmetic beside a span beyond the cells, checked after it",
       [](ModeloViga& v, DatosProyecto&) {
         v.B1[1] = 1e308;
         v.LT[1] = 1e11;
       },
       "la rigidez del tramo 1 no es un número finito; revise el campo B1, que vale 1e+308 "
       "(tabla TiposDivuz, viga \"V-SANA\", fila 1)."},
      {"a depth beyond the arithmetic", [](ModeloViga& v, DatosProyecto&) { v.T1[1] = 1e200; },
       "la rigidez del tramo 1 no es un número finito; revise el campo T1, que vale 1e+200"},
      {"a width near zero", [](ModeloViga& v, DatosProyecto&) { v.B1[1] = 1e-320; },
       "la flexibilidad del tramo 1 no es un número finito; revise el campo B1, que vale 1e-320"},
      {"a steel inertia near zero",
       [](ModeloViga& v, DatosProyecto&) {
         v.OpcionConcreto = 1;
         v.T1[1] = 1e-320;
       },
       "la flexibilidad del tramo 1 no es un número finito; revise el campo T1, que vale 1e-320"},
      {"a first span near zero long", [](ModeloViga& v, DatosProyecto&) { v.LT[1] = 1e-300; },
       "la rigidez del tramo 1 no es un número finito; revise el campo LT, que vale 1e-300 "
       "(tabla Tramos, viga \"V-SANA\", tramo 1)."},
      {"a type of span 2 alone, on its own row",
       [](ModeloViga& v, DatosProyecto&) {
         v.NumTiposDivuz = 2;
         v.B1 = {0, 0.3, 0.3};
         v.T1 = {0, 0.5, 1e250};
         v.Designacion.resize(3);
         v.VT[2] = 2;
       },
       "la rigidez del tramo 2 no es un número finito; revise el campo T1, que vale 1e+250 "
       "(tabla TiposDivuz, viga \"V-SANA\", fila 2)."},
      {"two vertical actions whose sum overflows, beside a load near zero",
       [](ModeloViga& v, DatosProyecto&) {
         PonerAccion(v, 2, 0, 0, 1e-320);  // a load near zero overflows nothing
         PonerAccion(v, 2, 0, -1e308, 0);
         PonerAccion(v, 2, 0, -1.5e308, 0);
       },
       "un resultado del análisis no es un número finito; revise el campo QC2, que vale "
       "-1.5e+308 (tabla AccionesNodales, viga \"V-SANA\", fila 3)."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    ModeloViga v = VigaSana();
    DatosProyecto d = DatosDePrueba();
    c.preparar(v, d);
    v.NombreVigaActual = "V-SANA";
    ResultadosAnalisis r;
    EsperarError([&] { AnalizarViga(v, d, r); }, ErrDesbordamiento, "Desbordamiento: ");
    EsperarError([&] { AnalizarViga(v, d, r); }, ErrDesbordamiento, c.fragmento);
  }
  // The last beam that fits is analysed.
  ResultadosAnalisis r;
  AnalizarViga(ContinuaUniforme(10921, 5, 1000), DatosDePrueba(), r);
  EXPECT_EQ(r.NumeroJuntas, 10922);
}

TEST(Validacion, TheEntryRereadsTheProjectDataFirst) {
  ModeloViga v = VigaSana();
  DatosProyecto datos;  // nothing read yet: FC 0 would fail
  ResultadosAnalisis r;
  int lecturas = 0;
  AnalizarVigaContinua(
      [&](DatosProyecto& d) {
        ++lecturas;
        d = DatosDePrueba();
      },
      v, datos, r);
  EXPECT_EQ(lecturas, 1);
  EXPECT_EQ(datos.FC, 250);
  EXPECT_GT(r.ReaccionVertical[2], 0);

  // A reader's failure passes through untouched.
  EsperarError(
      [&] {
        AnalizarVigaContinua([](DatosProyecto&) { throw ErrorQor(ErrTablaNoEncontrada, "x"); }, v,
                             datos, r);
      },
      ErrTablaNoEncontrada, "x");
}

namespace {

// Two steel spans of 6 m on a pin and two rollers under 1000 kgf/m, of inertia T1
// (cm4), and a span of 6 m fixed at both ends under the same load.
ModeloViga DosTramosDeAcero(double T1) {
  ModeloViga v = ContinuaUniforme(2, 6, 1000);
  v.OpcionConcreto = 1;
  v.B1[1] = 50;
  v.T1[1] = T1;
  v.NombreVigaActual = "V-RIGIDA";
  return v;
}

ModeloViga EmpotradaDeAcero(double T1) {
  ModeloViga v = VigaDeTramos({6});
  v.OpcionConcreto = 1;
  v.B1[1] = 50;
  v.T1[1] = T1;
  v.W1[1] = 1000;
  Apoyar(v, 1, Empotramiento);
  Apoyar(v, 2, Empotramiento);
  v.NombreVigaActual = "V-RIGIDA";
  return v;
}

}  // namespace

// The supports are springs of 1e20 in the arithmetic: a member so stiff that they
// are lost against it leaves the solution without them. Where the solution then
// fails, the refusal names the stored number farthest beyond what its cell enters
// (the modulus, a size or a short length), with its value and place, instead of
// blaming the supports or the spans. A beam the solution takes is still taken,
// however stiff: the check adds no refusal of its own.
TEST(Validacion, AStiffnessThatLosesTheSupportsNamesItsField) {
  struct Caso {
    const char* que;
    std::function<void(ModeloViga&, DatosProyecto&)> preparar;
    std::string fragmento;
  };
  const std::string lugar = " (tabla TiposDivuz, viga \"V-RIGIDA\", fila 1).";
  const Caso casos[] = {
      {"a steel inertia of 1e50", [](ModeloViga& v, DatosProyecto&) { v.T1[1] = 1e50; },
       "revise el campo T1, que vale 1e+50" + lugar},
      {"a steel inertia of 1e30, the spans equal",
       [](ModeloViga& v, DatosProyecto&) { v.T1[1] = 1e30; }, "revise el campo T1, que vale 1e+30" + lugar},
      {"near where the solution starts to fail (2e29 solves)",
       [](ModeloViga& v, DatosProyecto&) { v.T1[1] = 4e29; }, "revise el campo T1, que vale 4e+29" + lugar},
      {"a steel modulus of 1e50", [](ModeloViga&, DatosProyecto& d) { d.ModuloAcero = 1e50; },
       "revise el campo ModuloAcero, que vale 1e+50 (tabla GeneralProyecto)."},
      {"a concrete strength of 1e100, a depth beyond the cells beside it",
       [](ModeloViga& v, DatosProyecto& d) {
         v.OpcionConcreto = 0;
         v.B1[1] = 0.3;
         v.T1[1] = 1e11;
         d.FC = 1e100;
       },
       "revise el campo FC, que vale 1e+100 (tabla GeneralProyecto)."},
      {"a span near zero long",
       [](ModeloViga& v, DatosProyecto&) {
         v.T1[1] = 1e4;
         v.LT[2] = 1e-12;
       },
       "revise el campo LT, que vale 1e-12 (tabla Tramos, viga \"V-RIGIDA\", tramo 2)."},
      {"spans so long that only the section's depth makes them stiff",
       [](ModeloViga& v, DatosProyecto& d) {
         v.OpcionConcreto = 0;
         v.LT[1] = v.LT[2] = 1e20;
         v.B1[1] = 1e18;
         v.T1[1] = 1e19;
         d.FC = 1e18;
       },
       "revise el campo T1, que vale 1e+19" + lugar},
      {"a concrete beam whose sizes its cells take",
       [](ModeloViga& v, DatosProyecto&) {
         v.OpcionConcreto = 0;
         v.B1[1] = v.T1[1] = 9e9;
       },
       "revise el material del proyecto, el tipo de viga y la longitud del tramo."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    ModeloViga v = DosTramosDeAcero(1e4);
    DatosProyecto d = DatosDePrueba();
    c.preparar(v, d);
    ResultadosAnalisis r;
    EsperarError([&] { AnalizarViga(v, d, r); }, ErrDatosNoValidos,
                 "La viga \"V-RIGIDA\" no se puede calcular: la rigidez del tramo ");
    EsperarError([&] { AnalizarViga(v, d, r); }, ErrDatosNoValidos, c.fragmento);
    ExpectEnCero(r, v.NT);
  }

  // Both sides of where the solution fails: a two-span beam nearly as stiff as the
  // one refused above balances its load, and the span fixed at both ends, whose
  // solution is its fixed-end forces, keeps them at a stiffness 1e17 times the
  // supports' (where a check of the stiffness alone would have refused it).
  const DatosProyecto d = DatosDePrueba();
  ResultadosAnalisis r;
  AnalizarViga(DosTramosDeAcero(2e29), d, r);
  EXPECT_NEAR(r.ReaccionVertical[1] + r.ReaccionVertical[2] + r.ReaccionVertical[3], 2 * 1000 * 6, 1e-6);
  AnalizarViga(EmpotradaDeAcero(1e35), d, r);
  const double w = 1000, L = 6;
  EXPECT_NEAR(r.MomentoInicial[1], -w * L * L / 12, 1e-6);
  EXPECT_NEAR(r.MomentoFinal[1], -w * L * L / 12, 1e-6);
  EXPECT_NEAR(r.ReaccionVertical[1], w * L / 2, 1e-6);
  EXPECT_NEAR(r.ReaccionVertical[2], w * L / 2, 1e-6);
  EXPECT_NEAR(r.ReaccionMomento[1], w * L * L / 12, 1e-6);
  EsperarError([&] { AnalizarViga(EmpotradaDeAcero(1e36), d, r); }, ErrDatosNoValidos,
               "revise el campo T1, que vale 1e+36" + lugar);
  // Without loads the stiffest beam solves to nothing at all.
  ModeloViga descargada = DosTramosDeAcero(1e50);
  descargada.W1[1] = descargada.W1[2] = 0;
  AnalizarViga(descargada, d, r);
  for (int j = 1; j <= 3; ++j) EXPECT_EQ(r.ReaccionVertical[j], 0);
}
