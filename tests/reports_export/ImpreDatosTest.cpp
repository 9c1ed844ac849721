// The work database fill: which pictures, in which order and size, their bytes, the
// project data row, the progress it reports, and what a failure leaves.
#include <QImage>
#include <QtEndian>

#include "Analisis.h"
#include "ContextoDibujo.h"
#include "DibujeViga.h"
#include "ErrorQor.h"
#include "ReportePrueba.h"

namespace {

// Reads the signed little-endian 32-bit field at byte `i` of a BMP: offset 2 is the file size, 18
// the width and 22 the height, whose sign only tells the row order.
int32_t Largo(const QByteArray& b, int i) { return qFromLittleEndian<int32_t>(b.constData() + i); }

// The picture the fill must have stored for a beam and view, drawn here directly.
QImage Esperada(ProyectoAbierto& p, const std::string& nombre, int vista, int alto) {
  // Reads the beam named `nombre` from the project database, analyses it, and draws it as a report
  // does (not for the screen) on a 710-wide canvas. View 0 is the design, 1 the diagrams and 2 the
  // reactions. The result is converted to RGB32 so that it compares equal to a decoded BMP.
  ModeloViga v;
  v.NombreVigaActual = nombre;
  LeerViga(p.BDProyecto, v);
  DatosProyecto d;
  ResultadosAnalisis r;
  AnalizarVigaContinua([&](DatosProyecto& x) { LeerDatosProyecto(p.BDProyecto, x); }, v, d, r);
  EstadoVista e;
  e.DibujoPantalla = false;
  e.VerDiseno = vista == 0;
  e.VerDiagramas = vista == 1;
  e.VerReacciones = vista == 2;
  ResumenAcero s;
  ContextoDibujo ctx{v, d, r, e, s, {}};
  LienzoImagen l(710, alto);
  DibujeViga(l, ctx);
  return l.Imagen().convertToFormat(QImage::Format_RGB32);
}

class LlenadoReporte : public TrabajoReporte {};

TEST_F(LlenadoReporte, GraficosPorVigaYAnexosEnOrdenDeLista) {
  struct Caso {
    int16_t viga;
    uint8_t diagramas, desplazamientos;
    std::vector<std::string> vigas;  // in picture order
    int porViga;
  };
  // `viga` 0 takes every beam in list order, and n takes the nth (2 gives B-2). Each beam gets one
  // picture, plus one for `diagramas`, plus one more for `desplazamientos` only with diagrams: {0,
  // 0, 1} still gives 1.
  const std::vector<Caso> casos = {
      {0, 0, 0, {"A-1", "B-2", "C-3"}, 1}, {0, 1, 0, {"A-1", "B-2", "C-3"}, 2},
      {0, 1, 1, {"A-1", "B-2", "C-3"}, 3}, {0, 0, 1, {"A-1", "B-2", "C-3"}, 1},
      {2, 0, 0, {"B-2"}, 1},               {2, 1, 0, {"B-2"}, 2},
      {3, 1, 1, {"C-3"}, 3},               {1, 0, 1, {"A-1"}, 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE("viga " + std::to_string(c.viga) + " diagramas " + std::to_string(c.diagramas) +
                 " desplazamientos " + std::to_string(c.desplazamientos));
    Llenar({c.viga, c.diagramas, c.desplazamientos});
    const auto graficos = Graficos();
    ASSERT_EQ(graficos.size(), c.vigas.size() * c.porViga);
    for (size_t i = 0; i < graficos.size(); ++i) {
      const QByteArray& bmp = graficos[i].bmp;
      EXPECT_EQ(graficos[i].numero, static_cast<int>(i) + 1);
      ASSERT_GE(bmp.size(), 54);
      EXPECT_TRUE(bmp.startsWith("BM"));
      EXPECT_EQ(Largo(bmp, 2), bmp.size()) << "the size field is the file's length";
      EXPECT_EQ(qFromLittleEndian<int16_t>(bmp.constData() + 28), 24) << "24-bit";
      // A picture's place within its beam's group is its view. A single-beam report draws its
      // extra views 600 high, and everything else is 810: for viga 2 with diagrams, i = 1 gives
      // view 1 at 600.
      const int vista = static_cast<int>(i) % c.porViga;
      const int alto = (c.viga != 0 && vista > 0) ? 600 : 810;
      EXPECT_EQ(Largo(bmp, 18), 710);
      // The absolute value is taken because rows may be stored top-down, under a negative height.
      EXPECT_EQ(std::abs(Largo(bmp, 22)), alto);
      const std::string& nombre = c.vigas[i / c.porViga];
      EXPECT_EQ(QImage::fromData(bmp).convertToFormat(QImage::Format_RGB32), Esperada(p_, nombre, vista, alto))
          << "picture " << i + 1 << " is " << nombre << " view " << vista;
    }
    EXPECT_EQ(superficie_->Imagen().size(), QSize(51, 51)) << "the surface is back at rest";
    // Counts every entry in Trabajo; the only one expected is the work database.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_ / "Trabajo"), {}), 1)
        << "no picture file is left beside the work database";
  }
  // The last fill leaves the view of its last picture, drawn for a report.
  EXPECT_TRUE(vista_.VerDiseno);
  EXPECT_FALSE(vista_.DibujoPantalla);
  // The last case, viga 1, leaves A-1 as the session's beam.
  EXPECT_EQ(viga_.NombreVigaActual, "A-1");
}

TEST_F(LlenadoReporte, UnaFilaDeDatosGeneralesTrasDosLlenados) {
  Llenar({0, 1, 1});
  Llenar({1, 0, 0});
  BaseDatos bd(temporal_);
  // Two fills must leave a single Generales row, so each fill replaces the row instead of adding
  // one.
  Sentencia s(bd, "SELECT Usuario, Version, TiTulo, Proyecto, Propietario, Calculista, FC, FY, D8 FROM Generales");
  ASSERT_TRUE(s.Paso());
  EXPECT_EQ(s.Texto(0), "Usuario de Prueba");
  EXPECT_EQ(s.Texto(1), "6.0");
  EXPECT_EQ(s.Texto(2), "ANALISIS Y DISEÑO DE DIVUZ CONTINUAS");
  EXPECT_EQ(s.Texto(3), "Edificio Ñandú");
  EXPECT_EQ(s.Texto(4), "Inversiones Ωmega");
  EXPECT_EQ(s.Texto(5), "Ing. Pérez");
  EXPECT_EQ(s.Doble(6), 250);
  EXPECT_EQ(s.Doble(7), 4200);
  EXPECT_EQ(s.Doble(8), 0.05);
  EXPECT_FALSE(s.Paso());
  // Only the second fill's single picture remains, since {1, 0, 0} is one beam with one view.
  EXPECT_EQ(Graficos().size(), 1u);
}

TEST_F(LlenadoReporte, OchoVigasAvanzanEnOctavos) {
  // Adds five beams, so the whole-project fill covers eight.
  Vigas({"D-4", "E-5", "F-6", "G-7", "H-8"});
  std::vector<std::pair<float, QString>> avisos;
  Llenar({0, 0, 0}, [&](float valor, const QString& etiqueta) { avisos.emplace_back(valor, etiqueta); });
  const char* nombres[] = {"A-1", "B-2", "C-3", "D-4", "E-5", "F-6", "G-7", "H-8"};
  ASSERT_EQ(avisos.size(), 8u);
  for (int k = 0; k < 8; ++k) {
    // Each beam adds 100 / 8 = 12.5: the first notice is 12.5 and the eighth is 100.
    EXPECT_FLOAT_EQ(avisos[k].first, 12.5f * (k + 1));
    EXPECT_EQ(avisos[k].second, QString("Exportando la Viga: ") + nombres[k]);
  }
  // A one-beam report reports no progress.
  avisos.clear();
  // Beam 4 alone (D-4) must produce no notice at all.
  Llenar({4, 0, 0}, [&](float valor, const QString& etiqueta) { avisos.emplace_back(valor, etiqueta); });
  EXPECT_TRUE(avisos.empty());
}

// A beam of 1000 spans of 5 m gets its three pictures like any other; a beam that
// cannot be analysed stops the whole-project fill with its name in the message.
TEST_F(LlenadoReporte, VigaLargaSeDibujaYLaFallaNombraSuViga) {
  ModeloViga larga = ContinuaUniforme(1000, 5, 1200);
  larga.NombreVigaActual = "Larga";
  Nueva(larga);
  AbrirRegistrosProyecto(p_);
  Llenar({0, 1, 1});
  const auto graficos = Graficos();
  // The beams are A-1, B-2, C-3 and Larga, three pictures each. Larga comes fourth, so its
  // pictures sit at indices 9, 10 and 11.
  ASSERT_EQ(graficos.size(), 4u * 3);
  for (int vista = 0; vista < 3; ++vista) {
    SCOPED_TRACE(vista);
    const QImage imagen = QImage::fromData(graficos[9 + vista].bmp).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(imagen, Esperada(p_, "Larga", vista, 810));
    int pintados = 0;
    for (int y = 0; y < imagen.height(); ++y)
      for (int x = 0; x < imagen.width(); ++x) pintados += imagen.pixel(x, y) != qRgb(255, 255, 255);
    // More than 2000 non-white pixels shows that the drawing is not an empty frame.
    EXPECT_GT(pintados, 2000) << "the beam and its results are drawn";
  }

  ModeloViga suelta = ContinuaUniforme(2, 4, 1200);
  suelta.NombreVigaActual = "B-SUELTA";
  // With no restrained joint the beam has no support, so the analysis fails.
  suelta.NumJuntasRestringidas = 0;
  Nueva(suelta);
  AbrirRegistrosProyecto(p_);
  try {
    Llenar({0, 0, 0});
    ADD_FAILURE() << "a beam with nothing holding it cannot be analysed";
  } catch (const ErrorQor& e) {
    // rfind at position 0 returning 0 means the message begins with the beam's name.
    EXPECT_EQ(std::string(e.what()).rfind("Viga \"B-SUELTA\": ", 0), 0u) << e.what();
  }
}

// A beam whose pictures could not be drawn, or would take minutes, is refused before
// any beam is read into the session, analysed or drawn: no progress is told, the
// session's beam is the one it was.
TEST_F(LlenadoReporte, VigaDemasiadoLargaRechazadaAntesDeDibujar) {
  ModeloViga larga = ContinuaUniforme(20, 3000, 1500);  // 60 km: 120000 design stations, 600000 of the diagrams
  larga.NombreVigaActual = "D-LARGA";
  Nueva(larga);
  AbrirRegistrosProyecto(p_);
  struct Caso {
    OpcionesImpresion opciones;
    std::string fragmento;
  };
  const Caso casos[] = {
      {{0, 1, 0}, "Desbordamiento: la viga \"D-LARGA\" mide 60000.00 m, y a 10 estaciones por metro"},
      {{4, 1, 1}, "a 10 estaciones por metro se dibujaría con 600000 estaciones"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.opciones.VigaImprimir);
    // Resets the session's beam to a known name with no spans, so a later check can show the
    // refusal read nothing into it.
    viga_ = ModeloViga{};
    viga_.NombreVigaActual = "A-1";
    int avisos = 0;
    EsperarError([&] { Llenar(c.opciones, [&](float, const QString&) { ++avisos; }); }, ErrDesbordamiento,
                 c.fragmento);
    EXPECT_EQ(avisos, 0);
    EXPECT_EQ(viga_.NombreVigaActual, "A-1");
    // NT still 0 shows that no span of D-LARGA was loaded.
    EXPECT_EQ(viga_.NT, 0);
  }
}

// A failure leaves the work database as the last whole fill left it, and the
// surface at rest.
TEST_F(LlenadoReporte, UnaFallaNoDejaNadaAMedias) {
  Llenar({0, 1, 0});
  const auto antes = Graficos();
  struct Caso {
    const char* nombre;
    std::function<void()> preparar;
    OpcionesImpresion opciones;
    int numero;
  };
  // The cases run in order on the same project, so each one sees the changes of those before it.
  const std::vector<Caso> casos = {
      {"viga dañada a mitad del reporte",
       [&] { p_.BDProyecto.Ejecutar("UPDATE Tramos SET LT = 'x' WHERE NombreViga = 'B-2'"); }, {0, 1, 1}, ErrTipo},
      {"viga fuera de la lista", [] {}, {4, 0, 0}, ErrSinRegistroActual},
      {"más de 32767 gráficos",
       [&] {
         Transaccion t(p_.BDProyecto);
         // 10921 new beams plus the three existing ones give 10924 beams; at three pictures each
         // that is 32772, past 32767, the largest 16-bit signed value.
         for (int i = 0; i < 10921; ++i)
           p_.BDProyecto.Ejecutar("INSERT INTO GeneralViga (NombreViga, NT) VALUES (?1, 1)", {"Z" + std::to_string(i)});
         t.Confirmar();
         AbrirRegistrosProyecto(p_);
       },
       {0, 1, 1}, ErrDesbordamiento},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    c.preparar();
    // Disturbs the surface so that the 51 × 51 check below shows the failure path put it back at
    // rest.
    superficie_->Redimensione(10, 10);
    try {
      Llenar(c.opciones);
      ADD_FAILURE() << "the fill should fail";
    } catch (const ErrorQor& e) {
      EXPECT_EQ(e.Numero(), c.numero) << e.what();
    }
    const auto despues = Graficos();
    ASSERT_EQ(despues.size(), antes.size());
    // Every stored picture must match the first fill's byte for byte, so a failed fill keeps none
    // of its partial work.
    for (size_t i = 0; i < antes.size(); ++i) EXPECT_EQ(despues[i].bmp, antes[i].bmp);
    EXPECT_EQ(superficie_->Imagen().size(), QSize(51, 51));
  }
}

}  // namespace
