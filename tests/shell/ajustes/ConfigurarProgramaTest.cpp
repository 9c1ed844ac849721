// The settings dialog over a real main window, offscreen: pages switched, options
// clicked, the size list chosen with the keyboard, file and colour dialogs
// scripted; checked are the settings file's bytes, the session's values, the
// sample tooltip and what the main window shows.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QHelpEvent>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtEndian>
#include <cstdlib>
#include <memory>

#include "ArchivosPrueba.h"
#include "Colores.h"
#include "Compactar1.h"
#include "ConfigurarPrograma.h"
#include "ControlesQor.h"
#include "DesmontajePrueba.h"
#include "DialogosGuion.h"
#include "Herramientas.h"
#include "MenuP.h"
#include "Puntero.h"
#include "QorToolTip.h"
#include "Sesion.h"
#include "Tapiz.h"
#include "VentanasPrueba.h"

namespace {

// The settings file as stored, read at each record's offset.
struct Archivo {
  // The settings file's raw bytes, read once by Leido, so later writes are not seen until Leido is
  // called again.
  QByteArray b;
  template <class T>
  T Registro(int n) const {
    // Records are 128 bytes each and numbered from 1, so record n starts at byte (n - 1) * 128
    // (record 4 at 384); the value is read little-endian from that record's first bytes, and the
    // caller must ensure b reaches that far.
    return qFromLittleEndian<T>(b.constData() + (n - 1) * 128);
  }
  // Record 1 begins with a 16-bit length and the path's bytes follow from byte 2; a length of 40
  // takes bytes 2 to 41, decoded in the local 8-bit encoding.
  QString Ruta() const { return QString::fromLocal8Bit(b.mid(2, Registro<quint16>(1))); }
};

// Each test gets fresh temporary data and program folders, a session pointed at them, scripted
// dialogs and two pictures: the default wallpaper at 300 x 200 in dark cyan and a red 200 x 100
// under Tapices.
class Configurar : public ::testing::Test {
 protected:
  void SetUp() override {
    AplicacionVentanas();
    // Both folders are temporary, so the settings file and the pictures are written nowhere
    // outside this test.
    s.CarpetaDatos = datos.path();
    s.CarpetaPrograma = programa.path();
    // With the script installed, file, colour and message dialogs are answered from queued replies
    // and recorded, not shown.
    s.Dialogos = &guion;
    predeterminado = RutaTapizPredeterminado(datos.path());
    // The 300 x 200 size is what the preview fitting numbers in ShowsTheStoredSettings are worked
    // from.
    Imagen(predeterminado, QSize(300, 200), Qt::darkCyan);
    rojo = datos.filePath("Tapices/Rojo.png");
    Imagen(rojo, QSize(200, 100), Qt::red);
  }
  void TearDown() override {
    // The single dialog is unloaded before the main window it was opened over is destroyed.
    ConfigurarPrograma::Unica().Descargar();
    principal.reset();
    // Any call the script did not expect, or any queued answer left unused, fails the test.
    EXPECT_TRUE(guion.Errores().isEmpty()) << guion.Errores().join("\n").toStdString();
    EXPECT_EQ(guion.Pendientes(), 0);
    // The arrow is put back so a pointer left changed cannot leak into the next test.
    PunteroPantalla(Puntero::Normal);
  }

  // The settings file before the main window reads it.
  void Guardar(const RegistrosTapiz& r) {
    // Must run before AbrirPrincipal, since the main window is built from what this file holds.
    EscribaRegistrosTapiz(RutaArchivoTapiz(s.CarpetaDatos), r);
  }
  // Reads the whole file again on each call, so it reflects what Accept wrote.
  Archivo Leido() const { return {Contenido(RutaArchivoTapiz(s.CarpetaDatos))}; }

  void AbrirPrincipal() {
    principal = std::make_unique<MenuP>(s);
    principal->show();
    // Waiting for exposure makes later grabs and geometry checks see laid-out, painted widgets.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(principal.get()));
  }
  // The dialog over the main window, with its style timer stopped so that a test
  // steps the style itself.
  ConfigurarPrograma& AbrirDialogo() {
    // Instancia returns the one dialog held by Unica, bound to this session and main window.
    ConfigurarPrograma& d = ConfigurarPrograma::Unica().Instancia(s, *principal);
    // With the timer stopped, the preview style changes only when a test calls Timer1_Timer, so
    // style counts are exact.
    d.Timer1()->stop();
    d.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&d));
    return d;
  }
  ConfigurarPrograma& Abrir() {
    AbrirPrincipal();
    return AbrirDialogo();
  }

  // Clicks the tab's centre on the bar, as a user would, so the dialog's own tab handling runs
  // rather than a direct setCurrentIndex.
  static void Pagina(ConfigurarPrograma& d, int n) {
    QTabBar* barra = d.Tab1()->tabBar();
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(n).center());
    ASSERT_EQ(d.Tab1()->currentIndex(), n);
  }
  // Check boxes and options are clicked on their box, other controls in the middle.
  static void Clic(QWidget* w) {
    ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString();
    // x = 6 falls on the indicator at the left of a check box or option; for other controls the
    // middle is used, e.g. 100 for a 200-wide button.
    const bool caja = qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w);
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(caja ? 6 : w->width() / 2, w->height() / 2));
  }
  // Chooses an entry of the size list with the keyboard.
  static void Tamano(ConfigurarPrograma& d, int indice) {
    QComboBox* lista = d.Combo1();
    lista->setFocus();
    // Home goes to entry 0 and each Down moves one entry, so index 7 takes seven presses; keys
    // make the list report the change as a user's choice.
    QTest::keyClick(lista, Qt::Key_Home);
    for (int i = 0; i < indice; ++i) QTest::keyClick(lista, Qt::Key_Down);
    ASSERT_EQ(lista->currentIndex(), indice);
  }
  // Rests the pointer on the sample button: the sample balloon.
  static QLabel* GloboMuestra(ConfigurarPrograma& d) {
    // A tooltip help event at (2, 2) inside the sample button, with the matching screen point,
    // sent synchronously.
    QHelpEvent ayuda(QEvent::ToolTip, QPoint(2, 2), d.OwlButton1()->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(d.OwlButton1(), &ayuda);
    // The balloon label Tip2 shows in reply, or null if it showed none.
    return d.Tip2()->Globo();
  }
  static QColor FondoDe(QLabel* globo) {
    // Samples 2 px below the top edge at the middle column, where the balloon's background shows
    // rather than its text.
    return globo->grab().toImage().pixelColor(globo->width() / 2, 2);
  }
  // Whether the main window shows about this colour at a point of its inner area
  // (the shipped wallpaper is a JPEG).
  bool Muestra(QPoint p, QColor color) const {
    // Sums the absolute channel differences and accepts under 24: (240, 5, 3) against red gives 15
    // + 5 + 3 = 23 and passes.
    const QColor visto = principal->Area()->grab().toImage().pixelColor(p);
    return std::abs(visto.red() - color.red()) + std::abs(visto.green() - color.green()) +
               std::abs(visto.blue() - color.blue()) <
           24;
  }

  // Members are destroyed in reverse order: principal first, then the session, then the script it
  // points to, then the temporary folders.
  QTemporaryDir datos, programa;
  DialogosGuion guion;
  Sesion s;
  QString predeterminado, rojo;
  std::unique_ptr<MenuP> principal;
};

TEST_F(Configurar, ShowsTheStoredSettings) {
  RegistrosTapiz r = RegistrosTapizPredeterminados(s.CarpetaDatos);
  // Every value differs from the defaults so that each control must have been set from the file.
  r.AlineacionVertical = 2;
  r.AlineacionHorizontal = 2;
  // -1 stands for true in the stored flags: Ajustar -1 shows as Check1 checked, and Centrado and
  // Tradicional as Check3 and Check4.
  r.Ajustar = -1;
  r.Estilo = 5;
  // Size index 6 shows as "12" in the list, whose entries are 6, 7, 8, 9, 10, 11, 12 and 14
  // points.
  r.TamanoLetra = 6;
  r.ColorFondo = 0xEAFFFF;
  r.ColorTexto = 0x800000;
  r.Centrado = -1;
  r.Tradicional = -1;
  Guardar(r);
  ConfigurarPrograma& d = Abrir();

  EXPECT_EQ(d.windowTitle(), "Configurar la Pantalla");
  EXPECT_EQ(d.Tab1()->currentIndex(), 0);
  EXPECT_EQ(d.Tab1()->tabText(0), "Imágen del Menú Principal");
  EXPECT_EQ(d.Tab1()->tabText(1), "ToolTip de Ayuda de los Botones");
  EXPECT_EQ(d.RutaTapiz(), predeterminado);
  EXPECT_TRUE(d.OpcionVertical(2)->isChecked());
  EXPECT_EQ(d.OpcionVertical(2)->text(), "Al fondo");
  EXPECT_TRUE(d.OpcionHorizontal(2)->isChecked());
  EXPECT_EQ(d.OpcionHorizontal(2)->text(), "A la derecha");
  EXPECT_TRUE(d.Check1()->isChecked());
  EXPECT_EQ(d.Image1()->Estilo(), 5);
  EXPECT_TRUE(d.Image1()->TieneImagen());
  // 300 x 200 fitted to the 320 x 240 box: the width ratio is the smaller.
  EXPECT_EQ(d.Image1()->size(), QSize(320, 213));
  // The box stays 320 x 240 while the picture inside is 320 x 213, since 200 * 320 / 300 = 213.3
  // gives 213.
  EXPECT_EQ(d.TamanoVistaPrevia(), QSize(320, 240));
  EXPECT_EQ(d.Combo1()->currentText(), "12");
  EXPECT_EQ(d.TxLabel1()->Color(), 0xEAFFFFu);
  EXPECT_EQ(d.TxLabel2()->Color(), 0x800000u);
  EXPECT_TRUE(d.Check3()->isChecked());
  EXPECT_TRUE(d.Check4()->isChecked());

  // The dialog's own tooltips: buttons tagged "Tab0" have no title.
  const QorToolTip::Registro* aceptar = d.Tip1()->RegistroDe(d.Command6());
  ASSERT_NE(aceptar, nullptr);
  EXPECT_EQ(aceptar->texto, " Aceptar ");
  EXPECT_EQ(aceptar->titulo, "");
  ASSERT_NE(d.Tip1()->RegistroDe(d.Sugerido(0)), nullptr);
  EXPECT_EQ(d.Tip1()->RegistroDe(d.Sugerido(0))->texto, " Haga Clic para Seleccionar el Color ");
  EXPECT_EQ(d.Tip1()->RegistroDe(d.OwlButton3())->texto, " Seleccionar el Color de la Letra ");

  // The sample follows the page.
  EXPECT_TRUE(d.Tip2()->Centrado);
  // Forma is 0 here with Tradicional stored as -1, and 1 once the defaults button clears Check4.
  EXPECT_EQ(d.Tip2()->Forma, 0);
  EXPECT_EQ(d.Tip2()->Fuente.pointSize(), 12);
  EXPECT_EQ(d.Tip2()->Fuente.family(), "Arial");
  EXPECT_EQ(d.Tip2()->ColorFondo, 0xEAFFFFu);
  EXPECT_EQ(d.Tip2()->ColorTexto, 0x800000u);
  const QorToolTip::Registro* ejemplo = d.Tip2()->RegistroDe(d.OwlButton1());
  ASSERT_NE(ejemplo, nullptr);
  EXPECT_EQ(ejemplo->texto, "ToolTip Ejemplo de la descripción del botón seleccionado. ");
  EXPECT_EQ(ejemplo->titulo, "Mensaje del Botón");
  EXPECT_EQ(d.Tip2()->RegistroDe(d.LColor())->texto, " Seleccionar un Color de Fondo ");
  EXPECT_EQ(d.Tip2()->RegistroDe(d.OwlButton2())->texto, " Colocar los Valores por Defecto ");
}

TEST_F(Configurar, AcceptWritesEveryRecordAndTheMainWindowShowsTheNewWallpaper) {
  ConfigurarPrograma& d = Abrir();
  guion.ResponderAbrir(rojo);
  // The file dialog is answered with the red picture; the checks below read that recorded call's
  // title and starting folder.
  Clic(d.Abrir());
  EXPECT_EQ(guion.Llamadas().back().archivo.titulo, "Cambiar el Tapiz del Menú Principal");
  EXPECT_EQ(guion.Llamadas().back().archivo.carpeta, datos.filePath("Tapices"));
  Clic(d.OpcionVertical(2));
  Clic(d.OpcionHorizontal(2));
  // Three ticks from style 0 leave the preview at style 3, which record 5 stores.
  for (int i = 0; i < 3; ++i) d.Timer1_Timer();
  Pagina(d, 1);
  Clic(d.Check3());
  // Index 7 is 14 points; record 6 stores the index 7, not the points.
  Tamano(d, 7);
  // Preset 3 gives the background 0xFFE1C4, as EachPresetBecomesTheSampleBackground lists.
  Clic(d.Sugerido(3));
  guion.ResponderColor(0x102030);
  Clic(d.OwlButton3());
  Pagina(d, 0);

  // Yes is queued before the click because the confirmation is asked inside Command6's handling.
  guion.ResponderMensaje(RespuestaSi);
  Clic(d.Command6());
  const PeticionMensaje& pregunta = guion.Llamadas().back().mensaje;
  EXPECT_EQ(pregunta.texto,
            "Tapiz de la Pantalla: " + rojo + "       \nAsumir por Defecto estas Opciones?       ");
  EXPECT_EQ(pregunta.titulo, "Configurar la Pantalla del Menu");
  EXPECT_EQ(pregunta.botones, BotonesMensaje::SiNo);
  EXPECT_EQ(pregunta.icono, IconoMensaje::Pregunta);
  EXPECT_EQ(pregunta.predeterminado, 1);
  // After Yes the dialog is closed; compare the No answer, which leaves it up.
  EXPECT_FALSE(d.isVisible());

  const Archivo f = Leido();
  // 1156 bytes reach record 10, which starts at 1152, with room for the 16-bit value read there.
  ASSERT_GE(f.b.size(), 1156);
  EXPECT_EQ(f.Ruta(), rojo);
  EXPECT_EQ(f.Registro<quint8>(2), 2);
  EXPECT_EQ(f.Registro<quint8>(3), 2);
  // Fitting was left off, so record 4 holds 0; the fitting test expects -1.
  EXPECT_EQ(f.Registro<qint16>(4), 0);
  EXPECT_EQ(f.Registro<quint8>(5), 3);
  EXPECT_EQ(f.Registro<quint8>(6), 7);
  EXPECT_EQ(f.Registro<quint32>(7), 0xFFE1C4u);
  EXPECT_EQ(f.Registro<quint32>(8), 0x102030u);
  // Record 9 is -1 because Check3 was clicked on page 1, while record 10 stays 0 for the
  // traditional shape left off.
  EXPECT_EQ(f.Registro<qint16>(9), -1);
  EXPECT_EQ(f.Registro<qint16>(10), 0);

  EXPECT_EQ(s.AlineacionVerticalTapiz, 2);
  EXPECT_EQ(s.AlineacionHorizontalTapiz, 2);
  EXPECT_FALSE(s.AjustarTapiz);
  EXPECT_EQ(s.EstiloImagenTapiz, 3);
  EXPECT_EQ(s.ToolTip.TamanoLetraToolTip, 7);
  EXPECT_EQ(s.ToolTip.ColorFondoToolTip, 0xFFE1C4u);
  EXPECT_EQ(s.ToolTip.ColorTextoToolTip, 0x102030u);
  EXPECT_TRUE(s.ToolTip.ToolTipCentrado);
  EXPECT_FALSE(s.ToolTip.ToolTipTradicional);

  // Bottom right corner of the inner area, at the picture's own size.
  CuadroImagen* fondo = principal->Image1();
  const QSize area = principal->Area()->size();
  // Bottom right means x = width - 200 and y = height - 100, with the picture kept at its own 200
  // x 100.
  EXPECT_EQ(fondo->geometry(), QRect(area.width() - 200, area.height() - 100, 200, 100));
  EXPECT_EQ(fondo->Estilo(), 3);
  // 100 left and 60 up from the corner is inside the red picture; 220 left is 20 px beyond its
  // left edge and must not be red.
  EXPECT_TRUE(Muestra(QPoint(area.width() - 100, area.height() - 60), Qt::red));
  EXPECT_FALSE(Muestra(QPoint(area.width() - 220, area.height() - 60), Qt::red));
}

TEST_F(Configurar, FittingIsStoredAndAppliedAboveTheBottomPanel) {
  ConfigurarPrograma& d = Abrir();
  guion.ResponderAbrir(rojo);
  Clic(d.Abrir());
  Clic(d.Check1());
  guion.ResponderMensaje(RespuestaSi);
  Clic(d.Command6());
  // -1 in record 4 is the stored true for fitting.
  EXPECT_EQ(Leido().Registro<qint16>(4), -1);
  EXPECT_TRUE(s.AjustarTapiz);
  CuadroImagen* fondo = principal->Image1();
  const QSize area = principal->Area()->size();
  // The fitting area ends above the bottom panel, so its height is the inner area's less the
  // panel's.
  const int alto = area.height() - principal->TxPanel1()->height();
  EXPECT_EQ(fondo->Modo(), ModoImagen::Estirada);
  EXPECT_EQ(fondo->geometry(),
            QRect((area.width() - 200) / 2, (alto - 100) / 2, 200, 100));  // small: kept
  EXPECT_TRUE(Muestra(fondo->geometry().center(), Qt::red));
}

TEST_F(Configurar, AnswerNoOrCancelWritesNothingAndKeepsTheWallpaper) {
  // The same edits are made once answered with No and once dropped with Cancel; neither may write
  // or apply anything.
  for (bool cancelar : {false, true}) {
    SCOPED_TRACE(cancelar ? "Cancelar" : "No");
    ConfigurarPrograma& d = Abrir();
    // Snapshots taken after AbrirPrincipal so they hold the state the main window started from.
    const QByteArray antes = Leido().b;
    const QRect fondo = principal->Image1()->geometry();
    guion.ResponderAbrir(rojo);
    Clic(d.Abrir());
    Clic(d.Check1());
    Pagina(d, 1);
    Tamano(d, 1);
    Clic(d.Sugerido(0));
    if (cancelar) {
      // Command5 closes without asking, while No leaves the dialog up.
      Clic(d.Command5());
      EXPECT_FALSE(d.isVisible());
    } else {
      guion.ResponderMensaje(RespuestaNo);
      Clic(d.Command6());
      EXPECT_TRUE(d.isVisible());
    }
    EXPECT_EQ(Leido().b, antes);
    EXPECT_EQ(principal->Image1()->geometry(), fondo);
    // The default dark cyan wallpaper still shows where it was.
    EXPECT_TRUE(Muestra(fondo.center(), Qt::darkCyan));
    EXPECT_EQ(s.ToolTip.ColorFondoToolTip, ColorFondoToolTipPredeterminado);
    EXPECT_FALSE(s.AjustarTapiz);
    // The size list takes effect at once, for windows opened later in this run.
    EXPECT_EQ(s.ToolTip.TamanoLetraToolTip, 1);
    EXPECT_EQ(PunteroActual(), Puntero::Normal);
    // Unloaded and the size put back to 4, the index of 10 points, so the second pass starts as
    // the first did.
    ConfigurarPrograma::Unica().Descargar();
    s.ToolTip.TamanoLetraToolTip = 4;
  }
}

// The hourglass lasts while the settings are written and applied, and the arrow is
// back whether they were, or the file refused them (named in a message, the dialog
// left open, the wallpaper and the file as they were).
TEST_F(Configurar, AcceptPutsTheArrowBackWhetherTheFileTookTheSettingsOrNot) {
  const QString archivo = RutaArchivoTapiz(s.CarpetaDatos);
  // First the file refuses the write, then permission is restored and the write goes through.
  for (const bool soloLectura : {true, false}) {
    SCOPED_TRACE(soloLectura ? "read-only settings file" : "written");
    ConfigurarPrograma& d = Abrir();
    const QByteArray antes = Leido().b;
    const QRect fondo = principal->Image1()->geometry();
    // Owner read only makes the write fail; the second pass gives write back.
    QFile(archivo).setPermissions(soloLectura ? QFile::ReadOwner : QFile::ReadOwner | QFile::WriteOwner);
    guion.ResponderAbrir(rojo);
    Clic(d.Abrir());
    guion.ResponderMensaje(RespuestaSi);
    // The second answer closes the error message that the refused write brings up.
    if (soloLectura) guion.ResponderMensaje(RespuestaAceptar);
    Clic(d.Command6());
    EXPECT_EQ(PunteroActual(), Puntero::Normal);
    EXPECT_EQ(d.isVisible(), soloLectura);
    // The bytes are unchanged exactly when the file was read-only.
    EXPECT_EQ(Leido().b == antes, soloLectura);
    if (soloLectura) {
      const PeticionMensaje& m = guion.Llamadas().back().mensaje;
      EXPECT_TRUE(m.texto.contains(archivo)) << m.texto.toStdString();
      EXPECT_EQ(m.icono, IconoMensaje::Critico);
      EXPECT_EQ(principal->Image1()->geometry(), fondo);
    }
    ConfigurarPrograma::Unica().Descargar();
  }
}

TEST_F(Configurar, MissingStoredPictureLeavesNoWallpaperAndKeepsItsPath) {
  RegistrosTapiz r = RegistrosTapizPredeterminados(s.CarpetaDatos);
  const QString borrada = datos.filePath("Tapices/Borrada.png");
  Imagen(borrada, QSize(50, 50), Qt::blue);
  r.Archivo = borrada;
  Guardar(r);
  AbrirPrincipal();
  ASSERT_TRUE(principal->Image1()->TieneImagen());
  // Removed after the main window loaded it and before the dialog opens, so only the dialog sees
  // it missing.
  QFile::remove(borrada);
  ConfigurarPrograma& d = AbrirDialogo();
  EXPECT_FALSE(d.Image1()->TieneImagen());
  EXPECT_EQ(d.RutaTapiz(), borrada);
  guion.ResponderMensaje(RespuestaSi);
  Clic(d.Command6());
  // Accepting stores the stored path as it was even though no picture could be loaded.
  EXPECT_EQ(Leido().Ruta(), borrada);
  EXPECT_FALSE(principal->Image1()->TieneImagen());
}

TEST_F(Configurar, DefaultsButtonResetsTheTooltipPageOnly) {
  ConfigurarPrograma& d = Abrir();
  // Page 0 is changed too, to show that the defaults button leaves it alone.
  Clic(d.Check1());
  Clic(d.OpcionVertical(1));
  Pagina(d, 1);
  Clic(d.Check3());
  Clic(d.Check4());
  Tamano(d, 0);
  Clic(d.Sugerido(1));
  guion.ResponderColor(0x0000FF);
  Clic(d.OwlButton3());

  Clic(d.OwlButton2());
  EXPECT_EQ(d.Combo1()->currentText(), "10");
  EXPECT_EQ(d.TxLabel1()->Color(), 0xD6F4FFu);
  EXPECT_EQ(d.TxLabel2()->Color(), 0x80000012u);
  EXPECT_FALSE(d.Check3()->isChecked());
  EXPECT_FALSE(d.Check4()->isChecked());
  EXPECT_EQ(d.Tip2()->Fuente.pointSize(), 10);
  EXPECT_EQ(d.Tip2()->ColorFondo, 0xD6F4FFu);
  EXPECT_EQ(d.Tip2()->ColorTexto, 0x80000012u);
  EXPECT_FALSE(d.Tip2()->Centrado);
  EXPECT_EQ(d.Tip2()->Forma, 1);
  // The session is set back to 4 as well, although choosing entry 0 had set it to 0 at once.
  EXPECT_EQ(s.ToolTip.TamanoLetraToolTip, 4);
  EXPECT_TRUE(d.Check1()->isChecked());
  EXPECT_TRUE(d.OpcionVertical(1)->isChecked());
  // The sample balloon appears once, with the defaults.
  QLabel* globo = GloboMuestra(d);
  ASSERT_NE(globo, nullptr);
  EXPECT_TRUE(globo->isVisible());
  EXPECT_EQ(globo->font().pointSize(), 10);
  EXPECT_EQ(FondoDe(globo), ColorQt(0xD6F4FF));
}

TEST_F(Configurar, EachPresetBecomesTheSampleBackground) {
  ConfigurarPrograma& d = Abrir();
  Pagina(d, 1);
  // Presets 2 and 4 share a value, which is why the field is blackened before each click.
  const uint32_t esperados[] = {0xE4FFCA, 0xF2FFE6, 0xEAFFFF, 0xFFE1C4, 0xEAFFFF};
  for (int n = 0; n < 5; ++n) {
    SCOPED_TRACE(n);
    // Black first, so each click must set the field rather than find it already right.
    d.TxLabel1()->FijeColor(0x000000);
    Clic(d.Sugerido(n));
    EXPECT_EQ(d.TxLabel1()->Color(), esperados[n]);
    EXPECT_EQ(d.Tip2()->ColorFondo, esperados[n]);
    QLabel* globo = GloboMuestra(d);
    ASSERT_NE(globo, nullptr);
    EXPECT_TRUE(globo->text().contains("Mensaje del Botón"));
    EXPECT_EQ(FondoDe(globo), ColorQt(esperados[n]));
  }
}

TEST_F(Configurar, TheSizeListGivesTheSamplesPointsAndTheSizeCode) {
  ConfigurarPrograma& d = Abrir();
  Pagina(d, 1);
  ASSERT_EQ(d.Combo1()->count(), 8);
  const int puntos[] = {6, 7, 8, 9, 10, 11, 12, 14};
  // A mixed order makes each step change the size; the session holds the index, e.g. index 7 for
  // 14 points.
  for (int indice : {7, 0, 3, 6, 1, 5, 2, 4}) {
    SCOPED_TRACE(indice);
    Tamano(d, indice);
    EXPECT_EQ(d.Combo1()->currentText(), QString::number(puntos[indice]));
    EXPECT_EQ(d.Tip2()->Fuente.pointSize(), puntos[indice]);
    EXPECT_EQ(s.ToolTip.TamanoLetraToolTip, indice);
  }
}

TEST_F(Configurar, ColourDialogsStartFromTheFieldAndACancelChangesNothing) {
  ConfigurarPrograma& d = Abrir();
  Pagina(d, 1);
  struct Caso {
    QorButton* boton;
    CampoColor* campo;
    // A member pointer picks which Tip2 colour the case checks, background or text.
    uint32_t QorToolTip::*color;
  };
  const Caso casos[] = {{d.LColor(), d.TxLabel1(), &QorToolTip::ColorFondo},
                        {d.OwlButton3(), d.TxLabel2(), &QorToolTip::ColorTexto}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.boton->objectName().toStdString());
    const uint32_t antes = c.campo->Color();
    // No colour is the cancelled dialog, which must leave the field as it was.
    guion.ResponderColor(std::nullopt);
    Clic(c.boton);
    // The colour dialog opens on the field's current colour.
    EXPECT_EQ(guion.Llamadas().back().colorInicial, antes);
    EXPECT_EQ(c.campo->Color(), antes);
    guion.ResponderColor(0x336699);
    Clic(c.boton);
    EXPECT_EQ(c.campo->Color(), 0x336699u);
    EXPECT_EQ(d.Tip2()->*c.color, 0x336699u);
  }
}

TEST_F(Configurar, ANewPictureIsFittedCentredAndResetsThePlacement) {
  struct Caso {
    QSize imagen, vista;
  };
  // Each picture fits the 320 x 240 box by the smaller ratio, truncated: 100 x 100 by 2.4 is 240 x
  // 240, 50 x 200 by 1.2 is 60 x 240, 1000 x 333 by 0.32 is 320 x 106.56, giving 106.
  const Caso casos[] = {{{100, 100}, {240, 240}},
                        {{640, 240}, {320, 120}},
                        {{50, 200}, {60, 240}},
                        {{320, 240}, {320, 240}},
                        {{1000, 333}, {320, 106}}};
  ConfigurarPrograma& d = Abrir();
  for (const Caso& c : casos) {
    SCOPED_TRACE(QString("%1x%2").arg(c.imagen.width()).arg(c.imagen.height()).toStdString());
    const QString ruta =
        datos.filePath(QString("Otra/%1x%2.bmp").arg(c.imagen.width()).arg(c.imagen.height()));
    Imagen(ruta, c.imagen, Qt::green);
    // Non-default placement and fitting are set before each pick so the reset to top, centre and
    // unfitted can be seen.
    Clic(d.Check1());
    Clic(d.OpcionVertical(2));
    Clic(d.OpcionHorizontal(0));
    guion.ResponderAbrir(ruta);
    Clic(d.Abrir());
    EXPECT_EQ(d.RutaTapiz(), ruta);
    EXPECT_EQ(d.Image1()->size(), c.vista);
    EXPECT_EQ(d.Image1()->geometry().center(), QRect(QPoint(0, 0), QSize(320, 240)).center());
    EXPECT_TRUE(d.OpcionVertical(0)->isChecked());
    EXPECT_TRUE(d.OpcionHorizontal(1)->isChecked());
    EXPECT_FALSE(d.Check1()->isChecked());
    EXPECT_EQ(d.Image1()->Estilo(), 0);
  }
  // The picture dialog opens where the last picture came from.
  guion.ResponderAbrir({});
  Clic(d.Abrir());
  EXPECT_EQ(guion.Llamadas().back().archivo.carpeta, datos.filePath("Otra"));
}

TEST_F(Configurar, ThePictureAlreadyShownOnlyGoesBackToStyleZero) {
  ConfigurarPrograma& d = Abrir();
  Clic(d.Check1());
  Clic(d.OpcionVertical(1));
  Clic(d.OpcionHorizontal(2));
  d.Timer1_Timer();
  d.Timer1_Timer();
  const QSize vista = d.Image1()->size();
  // Choosing the very picture already shown, after two style ticks and changed placement.
  guion.ResponderAbrir(predeterminado);
  Clic(d.Abrir());
  EXPECT_EQ(d.Image1()->Estilo(), 0);
  EXPECT_TRUE(d.Check1()->isChecked());
  EXPECT_TRUE(d.OpcionVertical(1)->isChecked());
  EXPECT_TRUE(d.OpcionHorizontal(2)->isChecked());
  // The size is checked to show the picture was not fitted again.
  EXPECT_EQ(d.Image1()->size(), vista);
}

// The picture dialog takes only a file it finds: a name typed that is not there
// leaves the dialog up, and nothing changes.
TEST_F(Configurar, ThePictureDialogTakesOnlyAFileItFinds) {
  ConfigurarPrograma& d = Abrir();
  const QSize vista = d.Image1()->size();
  const auto llamadas = guion.Llamadas().size();
  // Two answers are queued: the missing name first, then a cancel.
  guion.ResponderAbrir(datos.filePath("Tapices/Falta.png"));
  guion.ResponderAbrir({});
  Clic(d.Abrir());
  // Two calls for one click: the missing name brought the file dialog back up, and the cancel
  // ended it.
  ASSERT_EQ(guion.Llamadas().size(), llamadas + 2);
  EXPECT_EQ(guion.Llamadas()[llamadas + 1].tipo, TipoDialogo::AbrirArchivo) << "the dialog, still up";
  EXPECT_EQ(d.RutaTapiz(), predeterminado);
  EXPECT_EQ(d.Image1()->size(), vista);
}

// Pictures the dialog must refuse, with what its message says.
struct Rechazo {
  // caso names the instance, motivo is text the message must contain, and preparar writes the file
  // under datos and returns its path.
  const char* caso;
  const char* motivo;
  QString (*preparar)(const QTemporaryDir& datos);
};

QString NoEsImagen(const QTemporaryDir& datos) {
  const QString ruta = datos.filePath("Tapices/Falsa.jpg");
  // Text under a .jpg name, which cannot be read as a picture.
  Escriba(ruta, "esto no es una imagen");
  return ruta;
}

QString RutaLarga(const QTemporaryDir& datos) {
  const QString ruta =
      datos.filePath(QString("Tapices/%1/%2.png").arg(QString(60, 'a'), QString(60, 'b')));
  Imagen(ruta, QSize(10, 10), Qt::yellow);
  return ruta;
}

// Makes gtest print the case name rather than the struct's bytes.
void PrintTo(const Rechazo& r, std::ostream* salida) { *salida << r.caso; }

class ImagenRechazada : public Configurar, public ::testing::WithParamInterface<Rechazo> {};

TEST_P(ImagenRechazada, IsRefusedWithAMessageAndNothingChanges) {
  ConfigurarPrograma& d = Abrir();
  // Vertical 2 is set first because an accepted new picture would reset the placement; it must
  // survive a refusal.
  Clic(d.OpcionVertical(2));
  const QString ruta = GetParam().preparar(datos);
  const QSize vista = d.Image1()->size();
  guion.ResponderAbrir(ruta);
  guion.ResponderMensaje(RespuestaAceptar);
  Clic(d.Abrir());
  const PeticionMensaje& m = guion.Llamadas().back().mensaje;
  EXPECT_TRUE(m.texto.contains(QString::fromUtf8(GetParam().motivo))) << m.texto.toStdString();
  EXPECT_TRUE(m.texto.contains(ruta));
  EXPECT_EQ(m.icono, IconoMensaje::Exclamacion);
  EXPECT_EQ(m.titulo, "Cambiar el Tapiz del Menú Principal");
  EXPECT_EQ(d.RutaTapiz(), predeterminado);
  EXPECT_TRUE(d.Image1()->TieneImagen());
  EXPECT_EQ(d.Image1()->size(), vista);
  EXPECT_TRUE(d.OpcionVertical(2)->isChecked());
  EXPECT_EQ(PunteroActual(), Puntero::Normal);
}

INSTANTIATE_TEST_SUITE_P(Casos, ImagenRechazada,
                         ::testing::Values(Rechazo{"NoEsImagen", "no es una Imagen", NoEsImagen},
                                           Rechazo{"RutaLarga", "Demasiado Larga", RutaLarga}),
                         [](const auto& info) { return std::string(info.param.caso); });

TEST_F(Configurar, ThePreviewStepsThroughTheStylesEvery600ms) {
  AbrirPrincipal();
  // Opened without AbrirDialogo, so the timer is still running and its setup can be checked.
  ConfigurarPrograma& d = ConfigurarPrograma::Unica().Instancia(s, *principal);
  EXPECT_TRUE(d.Timer1()->isActive());
  EXPECT_EQ(d.Timer1()->interval(), 600);
  std::vector<int> estilos;
  // Ticks are called directly: styles run 1 to 27 and then wrap to 0, so 28 styles in all and the
  // 30th tick gives 2.
  for (int i = 0; i < 30; ++i) {
    d.Timer1_Timer();
    estilos.push_back(d.Image1()->Estilo());
  }
  EXPECT_EQ(estilos.front(), 1);
  EXPECT_EQ(estilos[26], 27);
  EXPECT_EQ(estilos[27], 0);
  EXPECT_EQ(estilos[29], 2);
}

TEST_F(Configurar, BothToolsOfTheMainWindowOpenTheirDialogs) {
  principal = std::make_unique<MenuP>(s);
  principal->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(principal.get()));
  for (const char* id : {"ID_ConfigurarPantalla", "ID_Mantenimiento_Reparar"})
    EXPECT_TRUE(principal->Menu1()->Habilitada(id)) << id;

  QString abierta;
  // When the named modal opens, this records its name and clicks its Command5 to close it, letting
  // ToolClick return.
  AlAbrirseModal("ConfigurarPrograma", [&](QWidget* modal) {
    abierta = modal->objectName();
    QTest::mouseClick(modal->findChild<QorButton*>("Command5"), Qt::LeftButton);
  });
  principal->Menu1_ToolClick("ID_ConfigurarPantalla");
  EXPECT_EQ(abierta, "ConfigurarPrograma");

  // For Compactar1, Command1 is the button clicked to close it.
  AlAbrirseModal("Compactar1", [&](QWidget* modal) {
    abierta = modal->objectName();
    QTest::mouseClick(modal->findChild<QorButton*>("Command1"), Qt::LeftButton);
  });
  principal->Menu1_ToolClick("ID_Mantenimiento_Reparar");
  EXPECT_EQ(abierta, "Compactar1");
  // Neither dialog, opened and closed this way, asked the script for anything.
  EXPECT_TRUE(guion.Llamadas().empty());
}

// Deleted while it is up with the focus in each kind of control it has: what the
// control reports as the focus leaves it reaches no window that is going.
TEST_F(Configurar, DeletedWithTheFocusInsideItHearsNothingMore) {
  AbrirPrincipal();
  // AbrirDialogo is handed over as a factory so the helper can open the dialog over the main
  // window opened here.
  EXPECT_FALSE(DestruyaConElFocoEnCadaControl([this] { return &AbrirDialogo(); }).isEmpty());
}

}  // namespace
