#include "ImpreDatos.h"

#include <QDir>

#include "Analisis.h"
#include "DibujeViga.h"
#include "DibujosResultado.h"
#include "ErrorQor.h"
#include "FallaViga.h"
#include "LienzoImagen.h"
#include "ResultadosAnalisis.h"

namespace {

struct Tamano {
  int ancho, alto;
};
constexpr Tamano PictureAlto{710, 810};  // 10650 x 12150 twips
constexpr Tamano PictureBajo{710, 600};  // 10650 x 9000 twips: diagrams of a one-beam report

// Stations a metre of every report picture: the diagrams' and the design strip's.
constexpr int16_t EstacionesDiagramas = 10, EstacionesDiseno = 2;

// The view of one report picture: exactly one result drawing, report placement.
void VistaDeGrafico(EstadoVista& v, bool diseno, bool diagramas, bool reacciones) {
  v.VerDiseno = diseno;
  v.VerDiagramas = diagramas;
  v.VerReacciones = reacciones;
  v.FactorTexto = 1.0;
  v.DivisionesTramo = EstacionesDiagramas;
  v.DivisionesDiseno = EstacionesDiseno;
  v.FactorZoom = 1.0;
  v.PanVistaX = 0;
  v.PanVistaY = 0;
  v.DibujoPantalla = false;
  v.NumerarJuntas = false;
}

class Llenado {
 public:
  Llenado(DatosImpresion& d, const OpcionesImpresion& o, LienzoImagen& superficie, BaseDatos& bd)
      : d_(d), o_(o), superficie_(superficie),
        insertar_(bd, "INSERT INTO Graficos (Numero, Grafico) VALUES (?1, ?2)") {}

  // The pictures of the beam named in the model: design strip, then the attachments.
  void Viga(bool unaViga) {
    try {
      Pinte(unaViga);
    } catch (const std::exception& e) {
      throw FallaDeViga(d_.viga.NombreVigaActual, e);
    }
  }

 private:
  void Pinte(bool unaViga) {
    LeerViga(d_.proyecto.BDProyecto, d_.viga);
    VistaDeGrafico(d_.vista, true, false, false);
    AnalizarVigaContinua([this](DatosProyecto& datos) { LeerDatosProyecto(d_.proyecto.BDProyecto, datos); },
                         d_.viga, d_.datos, d_.resultados);
    Grafico(PictureAlto);
    if (o_.AnexarDiagramas != 1) return;
    const Tamano otro = unaViga ? PictureBajo : PictureAlto;
    VistaDeGrafico(d_.vista, false, true, false);
    Grafico(otro);
    if (o_.AnexarDesplazamientos != 1) return;
    VistaDeGrafico(d_.vista, false, false, true);
    Grafico(otro);
  }

  void Grafico(Tamano t) {
    superficie_.Redimensione(t.ancho, t.alto);
    ContextoDibujo ctx{d_.viga, d_.datos, d_.resultados, d_.vista, d_.resumen,
                       [](const std::string& mensaje, const std::string&) {
                         // A half-drawn picture is never stored.
                         throw ErrorQor(ErrDatosNoValidos, QString::fromStdString(mensaje).trimmed().toStdString());
                       }};
    DibujeViga(superficie_, ctx);
    insertar_.Reiniciar();
    insertar_.EnlazarTodos({int64_t{numero_}, ImagenBmp(superficie_.Imagen())});
    insertar_.Ejecutar();
    ++numero_;
  }

  DatosImpresion& d_;
  const OpcionesImpresion& o_;
  LienzoImagen& superficie_;
  Sentencia insertar_;  // prepared once for the whole report
  int numero_ = 1;
};

void EscribaGenerales(BaseDatos& bd, const DatosImpresion& d) {
  bd.Ejecutar("DELETE FROM Generales");
  bd.Ejecutar(
      "INSERT INTO Generales (Usuario, Version, TiTulo, Proyecto, Propietario, Calculista, FC, FY, D8) "
      "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)",
      {d.usuario.toStdString(), d.version.toStdString(), std::string(TituloReporte), d.datos.Proyecto,
       d.datos.Propietario, d.datos.Calculista, d.datos.FC, d.datos.FY, d.datos.D8});
}

// Refuses, before anything is written, a report beyond the 16-bit counts.
void CompruebeCantidades(int vigas, const OpcionesImpresion& o) {
  if (o.VigaImprimir < 0 || o.VigaImprimir > vigas)
    throw ErrorQor(ErrSinRegistroActual, "La viga " + std::to_string(o.VigaImprimir) +
                                             " no está en la lista de vigas del proyecto.");
  const int porViga = o.AnexarDiagramas != 1 ? 1 : (o.AnexarDesplazamientos == 1 ? 3 : 2);
  const int64_t graficos = int64_t{o.VigaImprimir == 0 ? vigas : 1} * porViga;
  if (vigas > MaximoGraficos || graficos > MaximoGraficos)
    throw ErrorQor(ErrDesbordamiento, "El reporte tendría " + std::to_string(graficos) +
                                          " gráficos; el máximo es " + std::to_string(MaximoGraficos) + ".");
}

// Before any picture is drawn, a chosen beam that cannot be analysed or whose
// pictures could not be drawn stops the report, named: a too long beam is refused
// in a moment, not after the beams before it or its own design strip.
void CompruebeDibujables(DatosImpresion& d, const OpcionesImpresion& o, int vigas) {
  Registros& rs = d.proyecto.RsDivuz;
  DatosProyecto datos;
  LeerDatosProyecto(d.proyecto.BDProyecto, datos);
  const auto compruebe = [&] {
    ModeloViga viga;
    viga.NombreVigaActual = rs.Texto("NombreViga");
    try {
      LeerViga(d.proyecto.BDProyecto, viga);
      ResultadosAnalisis resultados;
      AnalizarViga(viga, datos, resultados);
      EstadoVista vista;
      CalculeCoordenadasJuntas(viga, vista);
      CompruebeEstaciones(viga, vista, EstacionesDiseno);
      if (o.AnexarDiagramas == 1) CompruebeEstaciones(viga, vista, EstacionesDiagramas);
    } catch (const std::exception& e) {
      throw FallaDeViga(viga.NombreVigaActual, e);
    }
  };
  if (o.VigaImprimir != 0) {
    rs.FijarPosicion(o.VigaImprimir - 1);
    compruebe();
    return;
  }
  rs.MoverPrimero();
  for (int k = 1; k <= vigas; ++k, rs.MoverSiguiente()) compruebe();
}

}  // namespace

QString RutaTemporal(const QString& carpetaDatos) {
  return QDir(carpetaDatos).filePath("Trabajo/Temporal.mdb");
}

Blob ImagenBmp(const QImage& imagen) {
  if (imagen.isNull()) throw ErrorQor(ErrDatosNoValidos, "No se pudo codificar el gráfico del reporte.");
  const QImage rgb = imagen.convertToFormat(QImage::Format_RGB32);
  const uint32_t ancho = rgb.width(), alto = rgb.height();
  const uint32_t fila = (ancho * 3 + 3) & ~3u;  // rows padded to 4 bytes
  const uint32_t datos = fila * alto, total = 54 + datos;
  Blob bmp(total, 0);
  auto ponga = [&](size_t i, uint32_t v, int bytes) {
    for (int k = 0; k < bytes; ++k) bmp[i + k] = static_cast<unsigned char>(v >> (8 * k));
  };
  bmp[0] = 'B';
  bmp[1] = 'M';
  ponga(2, total, 4);
  ponga(10, 54, 4);      // pixels follow the two headers
  ponga(14, 40, 4);      // BITMAPINFOHEADER
  ponga(18, ancho, 4);
  ponga(22, alto, 4);    // positive: rows bottom-up
  ponga(26, 1, 2);       // planes
  ponga(28, 24, 2);      // bits per pixel
  ponga(34, datos, 4);
  ponga(38, 3780, 4);    // 96 dots per inch
  ponga(42, 3780, 4);
  for (uint32_t y = 0; y < alto; ++y) {
    const QRgb* origen = reinterpret_cast<const QRgb*>(rgb.constScanLine(static_cast<int>(alto - 1 - y)));
    unsigned char* destino = bmp.data() + 54 + size_t{y} * fila;
    for (uint32_t x = 0; x < ancho; ++x) {
      *destino++ = static_cast<unsigned char>(qBlue(origen[x]));
      *destino++ = static_cast<unsigned char>(qGreen(origen[x]));
      *destino++ = static_cast<unsigned char>(qRed(origen[x]));
    }
  }
  return bmp;
}

void LlenarDatosReporte(DatosImpresion& d, const OpcionesImpresion& opciones, LienzoImagen& superficie,
                        const ProgresoImpresion& progreso) {
  struct Reposo {
    LienzoImagen& s;
    ~Reposo() { s.Redimensione(LadoSuperficieReposo, LadoSuperficieReposo); }
  } reposo{superficie};

  Registros& rs = d.proyecto.RsDivuz;
  const int vigas = rs.Cantidad();
  CompruebeCantidades(vigas, opciones);
  CompruebeDibujables(d, opciones, vigas);
  BaseDatos bd(d.rutaTemporal.toStdString(), TablasTemporal);
  // A scratch file renewed at every start: its pictures need not wait for the disk.
  bd.Ejecutar("PRAGMA synchronous = OFF");
  Transaccion transaccion(bd);
  EscribaGenerales(bd, d);
  bd.Ejecutar("DELETE FROM Graficos");
  Llenado llenado(d, opciones, superficie, bd);
  if (opciones.VigaImprimir == 0) {
    const double paso = 100.0 / vigas;
    double valor = paso;
    rs.MoverPrimero();
    for (int k = 1; k <= vigas; ++k) {
      const std::string nombre = rs.Texto("NombreViga");
      if (progreso) progreso(static_cast<float>(valor), "Exportando la Viga: " + QString::fromStdString(nombre));
      valor += paso;
      d.viga.NombreVigaActual = nombre;
      llenado.Viga(false);
      rs.MoverSiguiente();
    }
  } else {
    rs.FijarPosicion(opciones.VigaImprimir - 1);
    d.viga.NombreVigaActual = rs.Texto("NombreViga");
    llenado.Viga(true);
  }
  transaccion.Confirmar();
}
