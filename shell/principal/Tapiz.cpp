/*
 * Moves the fixed-layout settings file to and from RegistrosTapiz, turns its values into the
 * session's wallpaper and tooltip settings, and works out where the wallpaper goes. The helpers in
 * the anonymous namespace read or write one little-endian value at the start of a record, counting
 * records from 1. LeaAjustesTapiz reads through LeaRegistrosTapiz and repairs values out of range.
 * When the picture cannot be loaded, it rewrites the file through EscribaRegistrosTapiz.
 * CalculeColocacionTapiz is plain arithmetic on sizes and touches no state.
 */
#include "Tapiz.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>
#include <cmath>

#include "ErrorQor.h"
#include "Sesion.h"
#include "Texto.h"

namespace {

template <class T>
T Campo(const QByteArray& datos, int registro) {
  // Record r starts at byte (r-1)*128; record 7, for example, starts at byte 768. A value that
  // would run past the bytes read gives 0, which is why a short or empty file reads as zeros.
  const qsizetype inicio = qsizetype(registro - 1) * LargoRegistroTapiz;
  if (inicio + qsizetype(sizeof(T)) > datos.size()) return 0;
  return qFromLittleEndian<T>(datos.constData() + inicio);
}

template <class T>
void PongaCampo(QByteArray& datos, int registro, T valor) {
  // There is no bounds check here, so the caller must pass a buffer already sized to all ten
  // records.
  qToLittleEndian<T>(valor, datos.data() + qsizetype(registro - 1) * LargoRegistroTapiz);
}

// Record 1 holds a 16-bit length followed by that many path bytes from offset 2; a length of 20
// takes bytes 2 to 21.
QString Ruta(const QByteArray& datos) {
  const uint16_t n = Campo<uint16_t>(datos, 1);
  // A length over 126 would run into record 2, and one beyond the data read cannot be met; both
  // give the empty text.
  if (n > MaximoRutaTapiz || 2 + qsizetype(n) > datos.size()) return {};
  return QString::fromLocal8Bit(datos.mid(2, n));
}

}  // namespace

QString RutaArchivoTapiz(const QString& carpetaDatos) {
  return QDir(carpetaDatos).filePath("Tapiz.qor");
}

QString RutaTapizPredeterminado(const QString& carpetaDatos) {
  return QDir(carpetaDatos).filePath("Tapices/TapizQor.jpg");
}

RegistrosTapiz LeaRegistrosTapiz(const QString& ruta) {
  QFile archivo(ruta);
  // A missing file is created empty; an existing one is only read, so a settings
  // file the user made read-only still reads instead of falling back to defaults.
  const auto modo = archivo.exists() ? QIODevice::ReadOnly : QIODevice::ReadWrite;
  if (!archivo.open(modo)) return {};
  // At most 1280 bytes are read. A file just created is empty, so every field of it reads as 0.
  const QByteArray datos = archivo.read(qint64(LargoRegistroTapiz) * RegistrosArchivoTapiz);
  RegistrosTapiz r;
  r.Archivo = Ruta(datos);
  r.AlineacionVertical = Campo<uint8_t>(datos, 2);
  r.AlineacionHorizontal = Campo<uint8_t>(datos, 3);
  r.Ajustar = Campo<int16_t>(datos, 4);
  r.Estilo = Campo<uint8_t>(datos, 5);
  r.TamanoLetra = Campo<uint8_t>(datos, 6);
  r.ColorFondo = Campo<uint32_t>(datos, 7);
  r.ColorTexto = Campo<uint32_t>(datos, 8);
  r.Centrado = Campo<int16_t>(datos, 9);
  r.Tradicional = Campo<int16_t>(datos, 10);
  return r;
}

// The limit is counted in local 8-bit bytes, as record 1 stores them, not in characters: 126 bytes
// fit, 127 do not.
bool RutaTapizCabe(const QString& ruta) { return ruta.toLocal8Bit().size() <= MaximoRutaTapiz; }

void EscribaRegistrosTapiz(const QString& ruta, const RegistrosTapiz& r) {
  const QByteArray camino = r.Archivo.toLocal8Bit();
  if (camino.size() > MaximoRutaTapiz)
    throw ErrorQor(ErrDatosNoValidos,
                   QString("La ruta de la imagen es demasiado larga (más de %1 caracteres): ")
                           .arg(MaximoRutaTapiz)
                           .toStdString() +
                       r.Archivo.toStdString());
  // The buffer starts zeroed, so the unused tail of every record is 0 and the file is always
  // exactly 1280 bytes.
  QByteArray datos(qsizetype(LargoRegistroTapiz) * RegistrosArchivoTapiz, '\0');
  PongaCampo<uint16_t>(datos, 1, uint16_t(camino.size()));
  // Because of the length check above, the path's bytes end no later than byte 127 (2 + 126) and
  // never reach record 2.
  datos.replace(2, camino.size(), camino);
  PongaCampo<uint8_t>(datos, 2, r.AlineacionVertical);
  PongaCampo<uint8_t>(datos, 3, r.AlineacionHorizontal);
  PongaCampo<int16_t>(datos, 4, r.Ajustar);
  PongaCampo<uint8_t>(datos, 5, r.Estilo);
  PongaCampo<uint8_t>(datos, 6, r.TamanoLetra);
  PongaCampo<uint32_t>(datos, 7, r.ColorFondo);
  PongaCampo<uint32_t>(datos, 8, r.ColorTexto);
  PongaCampo<int16_t>(datos, 9, r.Centrado);
  PongaCampo<int16_t>(datos, 10, r.Tradicional);
  // QSaveFile writes to a temporary file and replaces the old one only on commit, so any failure
  // leaves the old file untouched.
  QSaveFile archivo(ruta);
  if (!archivo.open(QIODevice::WriteOnly) || archivo.write(datos) != datos.size() ||
      !archivo.commit())
    throw ErrorQor(ErrRuta, "No se pudo escribir el archivo de configuración " + ruta.toStdString());
}

// Apart from the picture path, a letter size of 4 and the default background colour, every record
// is 0.
RegistrosTapiz RegistrosTapizPredeterminados(const QString& carpetaDatos) {
  RegistrosTapiz r;
  r.Archivo = RutaTapizPredeterminado(carpetaDatos);
  r.TamanoLetra = 4;
  r.ColorFondo = ColorFondoToolTipPredeterminado;
  return r;
}

void LeaAjustesTapiz(Sesion& s, const std::function<bool(const QString&)>& cargar) {
  const QString ruta = RutaArchivoTapiz(s.CarpetaDatos);
  const RegistrosTapiz r = LeaRegistrosTapiz(ruta);
  s.ArchivoTapiz = r.Archivo;
  s.AjustarTapiz = r.Ajustar != 0;
  // A style of 28 or more, or an alignment above 2, falls back to 0; the alignment switches in
  // CalculeColocacionTapiz therefore only ever see 0, 1 or 2.
  s.EstiloImagenTapiz = r.Estilo >= 28 ? 0 : r.Estilo;
  s.AlineacionVerticalTapiz = r.AlineacionVertical > 2 ? 0 : r.AlineacionVertical;
  s.AlineacionHorizontalTapiz = r.AlineacionHorizontal > 2 ? 0 : r.AlineacionHorizontal;
  s.ToolTip.TamanoLetraToolTip = r.TamanoLetra;
  s.ToolTip.ColorFondoToolTip = r.ColorFondo;
  s.ToolTip.ColorTextoToolTip = r.ColorTexto;
  s.ToolTip.ToolTipCentrado = r.Centrado != 0;
  s.ToolTip.ToolTipTradicional = r.Tradicional != 0;

  const QString elegido = RecorteBlancos(s.ArchivoTapiz);
  // The tests short-circuit, so cargar is called only for a non-empty entry that names an existing
  // regular file.
  if (elegido.isEmpty() || !QFileInfo(elegido).isFile() || !cargar(elegido)) {
    const RegistrosTapiz predeterminados = RegistrosTapizPredeterminados(s.CarpetaDatos);
    try {
      EscribaRegistrosTapiz(ruta, predeterminados);
    } catch (const ErrorQor&) {
      // The run goes on with the values read; the rewrite is tried again next start.
    }
    // The session names the default picture even when that file does not exist; the picture is
    // loaded only when it does.
    s.ArchivoTapiz = predeterminados.Archivo;
    if (QFileInfo(s.ArchivoTapiz).isFile()) cargar(s.ArchivoTapiz);
  }
  // These repairs come after the fallback, so they hold on both paths: a letter size of 8 or more
  // becomes 4, and a background colour of 0 becomes the default.
  if (s.ToolTip.TamanoLetraToolTip >= 8) s.ToolTip.TamanoLetraToolTip = 4;
  if (s.ToolTip.ColorFondoToolTip == 0) s.ToolTip.ColorFondoToolTip = ColorFondoToolTipPredeterminado;
}

ColocacionTapiz CalculeColocacionTapiz(bool ajustar, uint8_t alineacionVertical,
                                       uint8_t alineacionHorizontal, int sw, int sh, int ph,
                                       int w, int h) {
  if (ajustar) {
    const int alto = sh - ph;  // the part of the window above the bottom panel
    // A picture is shrunk only when its height plus the panel reaches the window's height, or its
    // width exceeds the window's. It is scaled by the larger of the two ratios. Example: sw 1000,
    // sh 800, ph 100 gives alto 700; a picture of 1400x700 gives rh 1 and rw 1.4, so r is 1.4 and
    // the result is 1000x500.
    if ((float(h) + float(ph) >= float(sh) || w > sw) && alto > 0 && sw > 0) {
      const double rh = double(h) / alto, rw = double(w) / sw;
      const double r = rh >= rw ? rh : rw;
      // The tiny allowance keeps a quotient such as 699.9999999 at 700.
      w = int(std::floor(w / r + 1e-9));
      h = int(std::floor(h / r + 1e-9));
    }
    // In fit mode the picture is always centred in the area above the panel, whether or not it was
    // shrunk; the example above lands at (0, 100).
    return {ModoImagen::Estirada, (sw - w) / 2, (alto - h) / 2, w, h};
  }
  int arriba = 0, izquierda = 0;
  // Vertically, 0 centres, 1 is the top and 2 the bottom; horizontally, 0 is the left, 1 centres
  // and 2 is the right. A picture larger than the window gets negative offsets.
  switch (alineacionVertical) {
    case 0: arriba = (sh - h) / 2; break;
    case 1: arriba = 0; break;
    case 2: arriba = sh - h; break;
  }
  switch (alineacionHorizontal) {
    case 0: izquierda = 0; break;
    case 1: izquierda = (sw - w) / 2; break;
    case 2: izquierda = sw - w; break;
  }
  return {ModoImagen::Propia, izquierda, arriba, w, h};
}
