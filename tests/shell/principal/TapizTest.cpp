// The settings file: records at their offsets, the reading rules, the default
// rewrite, and where the wallpaper goes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>

#include "ArchivosPrueba.h"
#include "ErrorQor.h"
#include "Sesion.h"
#include "Tapiz.h"
#include "VentanasPrueba.h"

namespace {

// Records are 128 bytes long and numbered from 1. The value is written little-endian at the start
// of its record, so record 7 begins at (7 - 1) * 128 = 768.
template <class T>
void Ponga(QByteArray& b, int registro, T valor) {
  qToLittleEndian<T>(valor, b.data() + (registro - 1) * 128);
}

class Tapiz : public ::testing::Test {
 protected:
  void SetUp() override {
    AplicacionVentanas();
    ruta = dir.filePath("Tapiz.qor");
  }
  QTemporaryDir dir;
  QString ruta;
};

// Ten records of 128 bytes make a file of 1280 bytes.
TEST_F(Tapiz, WritesEveryRecordAtItsOffsetLittleEndian) {
  RegistrosTapiz r;
  r.Archivo = "/datos/Tapices/Fondo ñ.jpg";
  r.AlineacionVertical = 2;
  r.AlineacionHorizontal = 1;
  r.Ajustar = -1;
  r.Estilo = 27;
  r.TamanoLetra = 7;
  r.ColorFondo = 0x00D6F4FF;
  r.ColorTexto = 0x80000008;
  r.Centrado = -1;
  r.Tradicional = 0;
  EscribaRegistrosTapiz(ruta, r);
  const QByteArray b = Contenido(ruta);
  ASSERT_EQ(b.size(), 1280);
  const QByteArray camino = r.Archivo.toUtf8();
  // Record 1 holds a 16-bit length, then the UTF-8 bytes of the path, then zero padding up to 128
  // bytes. The 'ñ' takes two bytes.
  EXPECT_EQ(quint8(b[0]), camino.size());
  EXPECT_EQ(quint8(b[1]), 0);
  EXPECT_EQ(b.mid(2, camino.size()), camino);
  EXPECT_EQ(b.mid(2 + camino.size(), 128 - 2 - camino.size()), QByteArray(126 - camino.size(), '\0'));
  // Each offset is (record - 1) * 128. The -1 flags are written as 16-bit FF FF, and colours as
  // 32-bit little-endian values, so 0x00D6F4FF becomes FF F4 D6 00.
  const struct {
    int offset;
    QByteArray bytes;
  } esperados[] = {
      {128, QByteArray("\x02", 1)},
      {256, QByteArray("\x01", 1)},
      {384, QByteArray("\xFF\xFF", 2)},
      {512, QByteArray("\x1B", 1)},
      {640, QByteArray("\x07", 1)},
      {768, QByteArray("\xFF\xF4\xD6\x00", 4)},
      {896, QByteArray("\x08\x00\x00\x80", 4)},
      {1024, QByteArray("\xFF\xFF", 2)},
      {1152, QByteArray("\x00\x00", 2)},
  };
  for (const auto& e : esperados)
    EXPECT_EQ(b.mid(e.offset, e.bytes.size()), e.bytes) << e.offset;

  // Reading back must return every value written.
  const RegistrosTapiz leido = LeaRegistrosTapiz(ruta);
  EXPECT_EQ(leido.Archivo, r.Archivo);
  EXPECT_EQ(leido.AlineacionVertical, 2);
  EXPECT_EQ(leido.AlineacionHorizontal, 1);
  EXPECT_EQ(leido.Ajustar, -1);
  EXPECT_EQ(leido.Estilo, 27);
  EXPECT_EQ(leido.TamanoLetra, 7);
  EXPECT_EQ(leido.ColorFondo, 0x00D6F4FFu);
  EXPECT_EQ(leido.ColorTexto, 0x80000008u);
  EXPECT_EQ(leido.Centrado, -1);
  EXPECT_EQ(leido.Tradicional, 0);
}

// Record 1 leaves 128 - 2 = 126 bytes for the path. A path of 126 bytes fits, and 127 bytes is
// refused with ErrorQor.
TEST_F(Tapiz, PathTooLongForRecordOneIsRefusedAndTheFileKept) {
  RegistrosTapiz r;
  r.Archivo = QString(126, 'a');
  EXPECT_TRUE(RutaTapizCabe(r.Archivo));
  EscribaRegistrosTapiz(ruta, r);
  EXPECT_EQ(LeaRegistrosTapiz(ruta).Archivo, r.Archivo);
  const QByteArray antes = Contenido(ruta);

  RegistrosTapiz largo;
  largo.Archivo = QString(127, 'b');
  EXPECT_FALSE(RutaTapizCabe(largo.Archivo));
  EXPECT_THROW(EscribaRegistrosTapiz(ruta, largo), ErrorQor);
  // 64 two-byte letters: 64 characters but 128 bytes.
  largo.Archivo = QString(64, QChar(0x00F1));
  // The limit is counted in UTF-8 bytes, not in characters.
  EXPECT_FALSE(RutaTapizCabe(largo.Archivo));
  EXPECT_THROW(EscribaRegistrosTapiz(ruta, largo), ErrorQor);
  // Both refused writes leave the earlier file byte for byte.
  EXPECT_EQ(Contenido(ruta), antes);
}

// Reading a missing file creates it empty, and every value reads as zero or empty.
TEST_F(Tapiz, MissingFileIsCreatedEmptyAndReadsAsZeros) {
  const RegistrosTapiz r = LeaRegistrosTapiz(ruta);
  EXPECT_TRUE(QFile::exists(ruta));
  EXPECT_EQ(QFileInfo(ruta).size(), 0);
  EXPECT_TRUE(r.Archivo.isEmpty());
  EXPECT_EQ(r.TamanoLetra, 0);
  EXPECT_EQ(r.ColorFondo, 0u);
  EXPECT_EQ(r.Tradicional, 0);
}

// A full file is built and then cut at several lengths. A value is read only when all of its bytes
// are present. Otherwise it reads as zero, and the path reads as empty unless its length field and
// all its bytes are there.
TEST_F(Tapiz, ShortFilesReadWhatTheyHoldAndZerosBeyond) {
  QByteArray completo(1280, '\0');
  const QByteArray camino = "/x/y.jpg";
  Ponga<uint16_t>(completo, 1, camino.size());
  completo.replace(2, camino.size(), camino);
  Ponga<uint8_t>(completo, 2, 1);
  Ponga<uint8_t>(completo, 6, 5);
  Ponga<uint32_t>(completo, 7, 0x123456);
  Ponga<int16_t>(completo, 10, -1);
  struct Caso {
    int largo;
    QString archivo;
    uint8_t vertical, tamano;
    uint32_t fondo;
    int16_t tradicional;
  };
  // Length 6 holds the 2 length bytes but only 4 of the 8 path bytes. Length 770 holds 2 of the 4
  // bytes of record 7, which starts at 768. Length 1153 holds 1 of the 2 bytes of record 10, which
  // starts at 1152.
  const Caso casos[] = {
      {1, "", 0, 0, 0, 0},             // the length itself cut
      {6, "", 0, 0, 0, 0},             // the path cut
      {10, "/x/y.jpg", 0, 0, 0, 0},    // record 1 complete, nothing more
      {129, "/x/y.jpg", 1, 0, 0, 0},
      {770, "/x/y.jpg", 1, 5, 0, 0},   // record 7 cut inside its value
      {1153, "/x/y.jpg", 1, 5, 0x123456, 0},
      {1154, "/x/y.jpg", 1, 5, 0x123456, -1},  // the last value ends the file
  };
  for (const Caso& c : casos) {
    Escriba(ruta, completo.left(c.largo));
    const RegistrosTapiz r = LeaRegistrosTapiz(ruta);
    EXPECT_EQ(r.Archivo, c.archivo) << c.largo;
    EXPECT_EQ(r.AlineacionVertical, c.vertical) << c.largo;
    EXPECT_EQ(r.TamanoLetra, c.tamano) << c.largo;
    EXPECT_EQ(r.ColorFondo, c.fondo) << c.largo;
    EXPECT_EQ(r.Tradicional, c.tradicional) << c.largo;
  }
}

TEST_F(Tapiz, GarbageLengthInRecordOneReadsAsNoPath) {
  // 'Z' is 0x5A, so the length field reads 0x5A5A. Any length above 126 gives an empty path rather
  // than reading past record 1.
  QByteArray b(1280, 'Z');  // length 0x5A5A, far beyond the record
  Escriba(ruta, b);
  EXPECT_TRUE(LeaRegistrosTapiz(ruta).Archivo.isEmpty());
  Ponga<uint16_t>(b, 1, 127);  // one byte more than the record holds
  Escriba(ruta, b);
  EXPECT_TRUE(LeaRegistrosTapiz(ruta).Archivo.isEmpty());
  Ponga<uint16_t>(b, 1, 126);
  Escriba(ruta, b);
  EXPECT_EQ(LeaRegistrosTapiz(ruta).Archivo, QString(126, 'Z'));
}

// Records 2, 3, 5 and 6 are read from their first byte only. As a single byte, the second byte
// stays 0xA5. As a 16-bit value, the second byte is 0. Both files must give the same values.
TEST_F(Tapiz, EachValueIsReadFromItsOwnBytesOnly) {
  // Every byte that holds no value is garbage; the one-byte records are written as
  // single bytes or as 16-bit numbers, and both files read the same.
  for (bool ancho : {false, true}) {
    SCOPED_TRACE(ancho ? "16 bits" : "un byte");
    QByteArray b(1280, '\xA5');
    Ponga<uint16_t>(b, 1, 3);
    b.replace(2, 3, "/x/");
    for (auto [registro, valor] : {std::pair{2, 2}, {3, 1}, {5, 9}, {6, 3}}) {
      if (ancho) Ponga<uint16_t>(b, registro, valor);
      else Ponga<uint8_t>(b, registro, valor);
    }
    Ponga<int16_t>(b, 4, 0);
    Ponga<uint32_t>(b, 7, 0x123456);
    Ponga<uint32_t>(b, 8, 0);
    Ponga<int16_t>(b, 9, -1);
    Ponga<int16_t>(b, 10, 0);
    Escriba(ruta, b);
    const RegistrosTapiz r = LeaRegistrosTapiz(ruta);
    EXPECT_EQ(r.Archivo, "/x/");
    EXPECT_EQ(r.AlineacionVertical, 2);
    EXPECT_EQ(r.AlineacionHorizontal, 1);
    EXPECT_EQ(r.Ajustar, 0);
    EXPECT_EQ(r.Estilo, 9);
    EXPECT_EQ(r.TamanoLetra, 3);
    EXPECT_EQ(r.ColorFondo, 0x123456u);
    EXPECT_EQ(r.ColorTexto, 0u);
    EXPECT_EQ(r.Centrado, -1);
    EXPECT_EQ(r.Tradicional, 0);
  }
}

// LeaAjustesTapiz on a data folder with a wallpaper file of its own.
class AjustesTapiz : public Tapiz {
 protected:
  void SetUp() override {
    Tapiz::SetUp();
    s.CarpetaDatos = dir.path();
    QDir(dir.path()).mkdir("Tapices");
    predeterminado = RutaTapizPredeterminado(dir.path());
    propio = dir.filePath("Tapices/Propio.png");
    QImage i(8, 8, QImage::Format_RGB32);
    i.fill(Qt::red);
    ASSERT_TRUE(i.save(predeterminado, "JPG"));
    ASSERT_TRUE(i.save(propio));
  }
  // Every record holds a nonzero, in-range value, so a value reset to its default is visible.
  RegistrosTapiz Valores(const QString& archivo) {
    RegistrosTapiz r;
    r.Archivo = archivo;
    r.AlineacionVertical = 2;
    r.AlineacionHorizontal = 1;
    r.Ajustar = -1;
    r.Estilo = 5;
    r.TamanoLetra = 6;
    r.ColorFondo = 0x00FF00;
    r.ColorTexto = 0x0000FF;
    r.Centrado = -1;
    r.Tradicional = -1;
    return r;
  }
  // The loader records each path it is asked for and succeeds only when Qt can decode an image
  // there. This shows which pictures were tried and in what order.
  std::function<bool(const QString&)> Cargador() {
    return [this](const QString& r) {
      cargadas << r;
      return !QImage(r).isNull();
    };
  }
  // The 16-bit flags become booleans by being nonzero.
  void EspereValoresDe(const RegistrosTapiz& r) {
    EXPECT_EQ(s.AlineacionVerticalTapiz, r.AlineacionVertical);
    EXPECT_EQ(s.AlineacionHorizontalTapiz, r.AlineacionHorizontal);
    EXPECT_EQ(s.AjustarTapiz, r.Ajustar != 0);
    EXPECT_EQ(s.EstiloImagenTapiz, r.Estilo);
    EXPECT_EQ(s.ToolTip.TamanoLetraToolTip, r.TamanoLetra);
    EXPECT_EQ(s.ToolTip.ColorFondoToolTip, r.ColorFondo);
    EXPECT_EQ(s.ToolTip.ColorTextoToolTip, r.ColorTexto);
    EXPECT_EQ(s.ToolTip.ToolTipCentrado, r.Centrado != 0);
    EXPECT_EQ(s.ToolTip.ToolTipTradicional, r.Tradicional != 0);
  }
  // The default file holds the default picture, font size 4, background 0xD6F4FF, zeros elsewhere,
  // and is written at its full 1280 bytes.
  void EspereArchivoPredeterminado() {
    const RegistrosTapiz d = LeaRegistrosTapiz(ruta);
    EXPECT_EQ(d.Archivo, predeterminado);
    EXPECT_EQ(d.AlineacionVertical, 0);
    EXPECT_EQ(d.Ajustar, 0);
    EXPECT_EQ(d.TamanoLetra, 4);
    EXPECT_EQ(d.ColorFondo, 0xD6F4FFu);
    EXPECT_EQ(d.ColorTexto, 0u);
    EXPECT_EQ(d.Tradicional, 0);
    EXPECT_EQ(QFileInfo(ruta).size(), 1280);
  }
  Sesion s;
  QString predeterminado, propio;
  QStringList cargadas;
};

TEST_F(AjustesTapiz, UsableWallpaperIsLoadedAndTheFileLeftAlone) {
  const RegistrosTapiz r = Valores(propio);
  EscribaRegistrosTapiz(ruta, r);
  const QByteArray antes = Contenido(ruta);
  LeaAjustesTapiz(s, Cargador());
  EXPECT_EQ(cargadas, QStringList{propio});
  EXPECT_EQ(s.ArchivoTapiz, propio);
  EspereValoresDe(r);
  EXPECT_EQ(Contenido(ruta), antes);
}

// A missing file reads as zeros. Font size 0 stays for this run, a zero background becomes
// 0xD6F4FF in memory, and the file is rewritten with the defaults.
TEST_F(AjustesTapiz, MissingFileIsRewrittenWithDefaultsAndZerosRunNow) {
  LeaAjustesTapiz(s, Cargador());
  EXPECT_EQ(cargadas, QStringList{predeterminado});
  EXPECT_EQ(s.ArchivoTapiz, predeterminado);
  EXPECT_EQ(s.ToolTip.TamanoLetraToolTip, 0);  // the zeros read stay for this run
  EXPECT_EQ(s.ToolTip.ColorFondoToolTip, 0xD6F4FFu);
  EspereArchivoPredeterminado();
}

// A deleted file, a path of blanks only or a folder is never passed to the loader. A file that is
// not an image is tried first and then the default. In every case the values read stay in the
// session, and the file is rewritten with defaults.
TEST_F(AjustesTapiz, UnusableWallpaperRewritesDefaultsButKeepsTheValuesRead) {
  const QString basura = dir.filePath("Tapices/Roto.jpg");
  Escriba(basura, "no es una imagen");
  struct Caso {
    QString archivo;
    QStringList cargadas;
  };
  const Caso casos[] = {
      {dir.filePath("Tapices/Borrado.jpg"), {predeterminado}},  // deleted since
      {"    ", {predeterminado}},                               // blanks only
      {dir.filePath("Tapices"), {predeterminado}},              // a folder, not a file
      {basura, {basura, predeterminado}},                       // not a picture
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.archivo.toStdString());
    cargadas.clear();
    const RegistrosTapiz r = Valores(c.archivo);
    EscribaRegistrosTapiz(ruta, r);
    LeaAjustesTapiz(s, Cargador());
    EXPECT_EQ(cargadas, c.cargadas);
    EXPECT_EQ(s.ArchivoTapiz, predeterminado);
    EspereValoresDe(r);
    EspereArchivoPredeterminado();
  }
}

// Without the default picture, the loader is never called, yet the session still records the
// default path.
TEST_F(AjustesTapiz, MissingDefaultPictureLeavesNoWallpaper) {
  QFile::remove(predeterminado);
  LeaAjustesTapiz(s, Cargador());
  EXPECT_TRUE(cargadas.isEmpty());
  EXPECT_EQ(s.ArchivoTapiz, predeterminado);
}

// Vertical and horizontal values above 2 become 0, and styles above 27 become 0. A font size above
// 7 becomes 4, while 0 stays 0. A zero background becomes 0xD6F4FF, but a zero text colour stays
// 0. Any nonzero flag counts as true.
TEST_F(AjustesTapiz, ReadingRulesRepairEachRecord) {
  struct Caso {
    const char* nombre;
    std::function<void(RegistrosTapiz&)> poner;
    std::function<void(const Sesion&)> revisar;
  };
  const Caso casos[] = {
      {"vertical 3", [](RegistrosTapiz& r) { r.AlineacionVertical = 3; },
       [](const Sesion& s) { EXPECT_EQ(s.AlineacionVerticalTapiz, 0); }},
      {"horizontal 200", [](RegistrosTapiz& r) { r.AlineacionHorizontal = 200; },
       [](const Sesion& s) { EXPECT_EQ(s.AlineacionHorizontalTapiz, 0); }},
      {"vertical 2", [](RegistrosTapiz& r) { r.AlineacionVertical = 2; },
       [](const Sesion& s) { EXPECT_EQ(s.AlineacionVerticalTapiz, 2); }},
      {"ajustar 1", [](RegistrosTapiz& r) { r.Ajustar = 1; },
       [](const Sesion& s) { EXPECT_TRUE(s.AjustarTapiz); }},
      {"ajustar 0", [](RegistrosTapiz& r) { r.Ajustar = 0; },
       [](const Sesion& s) { EXPECT_FALSE(s.AjustarTapiz); }},
      {"estilo 28", [](RegistrosTapiz& r) { r.Estilo = 28; },
       [](const Sesion& s) { EXPECT_EQ(s.EstiloImagenTapiz, 0); }},
      {"estilo 27", [](RegistrosTapiz& r) { r.Estilo = 27; },
       [](const Sesion& s) { EXPECT_EQ(s.EstiloImagenTapiz, 27); }},
      {"tamano 8", [](RegistrosTapiz& r) { r.TamanoLetra = 8; },
       [](const Sesion& s) { EXPECT_EQ(s.ToolTip.TamanoLetraToolTip, 4); }},
      {"tamano 0", [](RegistrosTapiz& r) { r.TamanoLetra = 0; },
       [](const Sesion& s) { EXPECT_EQ(s.ToolTip.TamanoLetraToolTip, 0); }},
      {"fondo 0", [](RegistrosTapiz& r) { r.ColorFondo = 0; },
       [](const Sesion& s) { EXPECT_EQ(s.ToolTip.ColorFondoToolTip, 0xD6F4FFu); }},
      {"texto 0", [](RegistrosTapiz& r) { r.ColorTexto = 0; },
       [](const Sesion& s) { EXPECT_EQ(s.ToolTip.ColorTextoToolTip, 0u); }},
      {"centrado 5", [](RegistrosTapiz& r) { r.Centrado = 5; },
       [](const Sesion& s) { EXPECT_TRUE(s.ToolTip.ToolTipCentrado); }},
      {"tradicional 0", [](RegistrosTapiz& r) { r.Tradicional = 0; },
       [](const Sesion& s) { EXPECT_FALSE(s.ToolTip.ToolTipTradicional); }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    RegistrosTapiz r = Valores(propio);
    c.poner(r);
    EscribaRegistrosTapiz(ruta, r);
    const QByteArray antes = Contenido(ruta);
    LeaAjustesTapiz(s, Cargador());
    c.revisar(s);
    EXPECT_EQ(Contenido(ruta), antes);  // repairs live in memory only
  }
}

// The room is the 8000 x 6500 area less the 500-high panel, so 8000 x 6000, and alignment is
// ignored when fitting. The larger of w/8000 and h/6000 divides both sides only when it exceeds 1.
// For 9000 x 3000 the ratio is 1.125, giving 8000 x 2666 with the top at (6000 - 2666) / 2 = 1667.
TEST(ColocacionTapiz, FittingShrinksByTheLargerRatioAndCentresAbovePanel) {
  struct Caso {
    int w, h;
    ColocacionTapiz esperada;
  };
  // Inner area 8000 x 6500, panel 500 high.
  const Caso casos[] = {
      {16000, 12000, {ModoImagen::Estirada, 0, 0, 8000, 6000}},
      {9000, 3000, {ModoImagen::Estirada, 0, 1667, 8000, 2666}},
      {2000, 1000, {ModoImagen::Estirada, 3000, 2500, 2000, 1000}},   // smaller: kept
      {8000, 1000, {ModoImagen::Estirada, 0, 2500, 8000, 1000}},      // exactly as wide: kept
      {4000, 6000, {ModoImagen::Estirada, 2000, 0, 4000, 6000}},      // H + PH = SH: ratio 1, kept
      {1000, 12000, {ModoImagen::Estirada, 3750, 0, 500, 6000}},      // taller than wide
  };
  for (const Caso& c : casos) {
    const ColocacionTapiz r = CalculeColocacionTapiz(true, 2, 2, 8000, 6500, 500, c.w, c.h);
    EXPECT_EQ(r.modo, c.esperada.modo) << c.w << "x" << c.h;
    EXPECT_EQ(r.izquierda, c.esperada.izquierda) << c.w << "x" << c.h;
    EXPECT_EQ(r.arriba, c.esperada.arriba) << c.w << "x" << c.h;
    EXPECT_EQ(r.ancho, c.esperada.ancho) << c.w << "x" << c.h;
    EXPECT_EQ(r.alto, c.esperada.alto) << c.w << "x" << c.h;
  }
}

// Vertical 0 centres, 1 is top and 2 is bottom. Horizontal 0 is left, 1 centres and 2 is right.
// Centring truncates, so (601 - 100) / 2 = 250, and the bottom is 601 - 100 = 501 because the
// panel is not subtracted.
TEST(ColocacionTapiz, OwnSizeInTheNineAlignmentsIgnoresThePanel) {
  // Inner area 801 x 601, panel 30, picture 200 x 100.
  const int arriba[] = {250, 0, 501};      // centred, top, bottom
  const int izquierda[] = {0, 300, 601};   // left, centred, right
  for (uint8_t v = 0; v <= 2; ++v)
    for (uint8_t h = 0; h <= 2; ++h) {
      const ColocacionTapiz r = CalculeColocacionTapiz(false, v, h, 801, 601, 30, 200, 100);
      EXPECT_EQ(r.modo, ModoImagen::Propia);
      EXPECT_EQ(r.arriba, arriba[v]) << int(v) << "," << int(h);
      EXPECT_EQ(r.izquierda, izquierda[h]) << int(v) << "," << int(h);
      EXPECT_EQ(r.ancho, 200);
      EXPECT_EQ(r.alto, 100);
    }
  // A picture larger than the window: centring goes negative, truncating toward zero.
  const ColocacionTapiz grande = CalculeColocacionTapiz(false, 0, 1, 100, 100, 0, 301, 303);
  EXPECT_EQ(grande.izquierda, -100);
  EXPECT_EQ(grande.arriba, -101);
}

}  // namespace
