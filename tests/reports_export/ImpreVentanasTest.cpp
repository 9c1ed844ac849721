// The print options dialog, the report output dialog with its save dialogs,
// question and failure box, the export wizard and the viewer, each driven as a user
// would with scripted desktop dialogs.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QPrintPreviewWidget>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <thread>

#include "ArchivosPrueba.h"
#include "ControlesQor.h"
#include "DesmontajePrueba.h"
#include "DialogosGuion.h"
#include "ErrorQor.h"
#include "ImpreDivuz.h"
#include "ImpreFormatos.h"
#include "ImpreReport.h"
#include "Puntero.h"
#include "ReporteArchivos.h"
#include "ReporteDocumento.h"
#include "ReportePlantilla.h"
#include "ReportePrueba.h"
#include "ReporteXlsx.h"
#include "Sesion.h"
#include "Twips.h"
#include "VerReportes.h"

namespace {

// Fixture for every window test: SetUp fills the report data once, routes the session's dialogs to
// the scripted `guion_` and points the data folder at the test's own directory. TearDown unloads
// both singleton windows, then fails the test if the script recorded errors or still holds
// answers. A leftover answer means the code asked fewer dialogs than the test queued.
class VentanasReporte : public TrabajoReporte {
 protected:
  // The base SetUp must run first: it creates `dir_` and the work database `temporal_` that
  // `Llenar` writes the report data into before any window reads it.
  void SetUp() override {
    TrabajoReporte::SetUp();
    Llenar({0, 1, 1});
    // From here on, each save dialog, message box, printer choice and desktop open goes through
    // the script instead of the desktop.
    s_.Dialogos = &guion_;
    s_.CarpetaDatos = QString::fromStdString(dir_.string());
    s_.CarpetaPrograma = TRAVENOR_CARPETA_PROGRAMA;
    // The save dialogs are expected to open in this folder. Tests that count or list its files
    // rely on it starting empty.
    QDir(s_.CarpetaDatos).mkpath("ReportesExportados");
  }
  // The windows are unloaded before the base TearDown, while the project and work database they
  // were made from still exist.
  void TearDown() override {
    ImpreReport::Unica().Descargar();
    ImpreDivuz::Unica().Descargar();
    EXPECT_TRUE(guion_.Errores().isEmpty()) << guion_.Errores().join("; ").toStdString();
    EXPECT_EQ(guion_.Pendientes(), 0) << "scripted answers left unused";
    TrabajoReporte::TearDown();
  }
  // With an empty name this gives the folder itself with a trailing slash, which is how the wizard
  // and the final listing use it.
  QString Exportados(const QString& nombre) const { return s_.CarpetaDatos + "/ReportesExportados/" + nombre; }
  // Keeps the recorded calls of one kind in the order they happened. The result is a separate
  // vector, so calls made later do not change it.
  std::vector<LlamadaDialogo> Llamadas(TipoDialogo tipo) const {
    std::vector<LlamadaDialogo> r;
    for (const LlamadaDialogo& l : guion_.Llamadas())
      if (l.tipo == tipo) r.push_back(l);
    return r;
  }

  // One output run with the option of that number; `mientras` acts on a window the
  // run opens modally.
  void Corra(ImpreReport& w, int opcion, const QString& ventana = {}, std::function<void(QWidget*)> mientras = {}) {
    // The handler for the modal window must be registered before the click on TxButton8, because
    // that click runs the modal's own event loop and returns only after the window closes.
    QTest::mouseClick(w.Opcion(opcion), Qt::LeftButton);
    if (mientras) AlAbrirseModal(ventana, mientras);
    QTest::mouseClick(w.Boton("TxButton8"), Qt::LeftButton);
  }
  // Gets the output dialog for this session and shows it, so the `isVisible` checks after each run
  // mean the run left it open.
  ImpreReport& Abra() {
    ImpreReport& w = ImpreReport::Unica().Instancia(s_);
    w.show();
    return w;
  }

  // Session handed to every window. Tests change its fields, such as `CarpetaPrograma` and
  // `DialogoAceptado`, between runs.
  Sesion s_;
  // Queue of scripted answers plus the log of each dialog asked, with its request and the pointer
  // shape at that moment.
  DialogosGuion guion_;
};

// Table-driven: each case opens the options dialog with options `antes`, acts on it, then checks
// the options written back, whether it counts as accepted and the state of Check2.
TEST_F(VentanasReporte, OpcionesDeImpresion) {
  struct Caso {
    const char* nombre;
    OpcionesImpresion antes;
    std::function<void(ImpreDivuz&)> actuar;  // ends by accepting, cancelling or closing
    OpcionesImpresion despues;
    bool aceptado;
    bool check2Habilitado, check2Marcado;
  };
  // TxButton2 accepts; Button2 cancels, as in the cancel case below.
  auto aceptar = [](ImpreDivuz& d) { QTest::mouseClick(d.TxButton2(), Qt::LeftButton); };
  // The first row starts from {2, 1, 1} and ends at {0, 0, 0}: the dialog does not load the
  // options it is given, and accepting writes its own fresh state.
  const std::vector<Caso> casos = {
      {"aceptar sin tocar nada", {2, 1, 1}, aceptar, {0, 0, 0}, true, false, false},
      {"tercera viga con diagramas",
       {},
       [&](ImpreDivuz& d) {
         // Index 0 is "TODAS LAS DIVUZ", so index 3 is "C-3" and VigaImprimir becomes 3.
         d.Combo1()->setCurrentIndex(3);
         // Checking Check1 is what enables Check2, as the case's expected enabled state shows.
         QTest::mouseClick(d.Check1(), Qt::LeftButton);
         aceptar(d);
       },
       {3, 1, 0}, true, true, false},
      {"desplazamientos marcados y diagramas desmarcados",
       {},
       [&](ImpreDivuz& d) {
         // Check1 on, Check2 on, Check1 off: Check2 stays marked but disabled, so the result keeps
         // displacements (third value 1) without diagrams.
         QTest::mouseClick(d.Check1(), Qt::LeftButton);
         QTest::mouseClick(d.Check2(), Qt::LeftButton);
         QTest::mouseClick(d.Check1(), Qt::LeftButton);
         aceptar(d);
       },
       {0, 0, 1}, true, false, true},
      {"cancelar tras una elección",
       {3, 1, 0},
       [](ImpreDivuz& d) {
         // Cancelling after a choice leaves `o` exactly as it came, {3, 1, 0}, and clears
         // DialogoAceptado.
         QTest::mouseClick(d.Check1(), Qt::LeftButton);
         QTest::mouseClick(d.Button2(), Qt::LeftButton);
       },
       {3, 1, 0}, false, true, false},
      {"cerrar la ventana", {3, 1, 0}, [](ImpreDivuz& d) { d.close(); }, {3, 1, 0}, false, false, false},
  };
  // The closing row expects the same as cancel: options untouched and not accepted.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    OpcionesImpresion o = c.antes;
    // Reset before every case, so that a false result can only come from the dialog itself.
    s_.DialogoAceptado = true;
    bool habilitado = false, marcado = false;
    QStringList lista;
    // Registered before `exec` below, which blocks until the dialog closes.
    AlAbrirseModal("ImpreDivuz", [&](QWidget* w) {
      auto* d = qobject_cast<ImpreDivuz*>(w);
      ASSERT_TRUE(d);
      // Every opening starts afresh.
      EXPECT_EQ(d->windowTitle(), "Imprimir la Viga");
      EXPECT_EQ(d->Combo1()->currentIndex(), 0);
      EXPECT_EQ(d->Check1()->Valor(), 0);
      EXPECT_FALSE(d->Check2()->isEnabled());
      // The list and Check2's state are read inside the handler because the dialog is unloaded
      // once it closes, as checked at the end of the case.
      for (int i = 0; i < d->Combo1()->count(); ++i) lista << d->Combo1()->itemText(i);
      c.actuar(*d);
      habilitado = d->Check2()->isEnabled();
      marcado = d->Check2()->Valor() == 1;
    });
    // The dialog writes the chosen options back into `o`, which the checks that follow compare
    // with `despues`.
    ImpreDivuz::Unica().Instancia(s_, QStringList{"A-1", "B-2", "C-3"}, o).exec();
    EXPECT_EQ(lista, (QStringList{"TODAS LAS DIVUZ", "A-1", "B-2", "C-3"}));
    EXPECT_EQ(o.VigaImprimir, c.despues.VigaImprimir);
    EXPECT_EQ(o.AnexarDiagramas, c.despues.AnexarDiagramas);
    EXPECT_EQ(o.AnexarDesplazamientos, c.despues.AnexarDesplazamientos);
    EXPECT_EQ(s_.DialogoAceptado, c.aceptado);
    EXPECT_EQ(habilitado, c.check2Habilitado);
    EXPECT_EQ(marcado, c.check2Marcado);
    EXPECT_FALSE(ImpreDivuz::Unica().Existe()) << "unloaded when it closes";
  }
}

// One output dialog serves all four formats in turn. Each run must ask exactly one save dialog and
// then one yes/no question, and must leave the dialog open.
TEST_F(VentanasReporte, CadaFormatoPideSuArchivoYPreguntaSiAbrirlo) {
  struct Caso {
    int opcion;
    const char* titulo;
    const char* filtro;
    const char* archivo;
    int16_t respuesta;
  };
  const std::vector<Caso> casos = {
      {1, "Exportar el Reporte a formato: Adobe Acrobat(PDF)", "*.pdf (*.pdf)", "r.pdf", RespuestaSi},
      {2, "Exportar el Reporte a formato: HTLM 4.0", "*.htm (*.htm)", "r.htm", RespuestaNo},
      {3, "Exportar el Reporte a formato: Microsoft Excel (XLSX)", "*.xlsx (*.xlsx)", "r.xlsx", RespuestaSi},
      {4, "Exportar el Reporte a formato: Microsoft Word (RTF)", "*.rtf (*.rtf)", "r.rtf", RespuestaNo},
  };
  ImpreReport& w = Abra();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.archivo);
    // Counts taken before the run, so each case checks only the calls and opened files it caused
    // itself.
    const size_t antes = guion_.Llamadas().size();
    const int abiertos = guion_.Abiertos().size();
    // Order matters: the save dialog consumes the first answer and the question the second.
    guion_.ResponderGuardar(Exportados(c.archivo));
    guion_.ResponderMensaje(c.respuesta);
    Corra(w, c.opcion);
    const auto& llamadas = guion_.Llamadas();
    ASSERT_EQ(llamadas.size(), antes + 2);
    const PeticionArchivo& p = llamadas[antes].archivo;
    EXPECT_EQ(p.titulo, QString::fromUtf8(c.titulo));
    EXPECT_EQ(p.filtro, c.filtro);
    EXPECT_EQ(p.carpeta, s_.CarpetaDatos + "/ReportesExportados");
    // Confirming a replacement is left to the save dialog, not asked separately.
    EXPECT_TRUE(p.preguntarReemplazo);
    const PeticionMensaje& m = llamadas[antes + 1].mensaje;
    // The trailing spaces are part of the expected text.
    EXPECT_EQ(m.texto, QString("¿Desea Abrir el Archivo %1?    ").arg(c.archivo));
    EXPECT_EQ(m.titulo, "Abrir el Archivo Exportado");
    EXPECT_EQ(m.botones, BotonesMensaje::SiNo);
    EXPECT_EQ(m.icono, IconoMensaje::Pregunta);
    // More than 1000 bytes shows a real report was written, not just an empty file created.
    EXPECT_GT(QFileInfo(Exportados(c.archivo)).size(), 1000);
    // Only "Sí" hands the file to the desktop: Abiertos grows by one for the PDF and XLSX rows and
    // stays the same for the other two.
    EXPECT_EQ(guion_.Abiertos().size(), abiertos + (c.respuesta == RespuestaSi ? 1 : 0));
    if (c.respuesta == RespuestaSi) {
      EXPECT_EQ(guion_.Abiertos().last(), Exportados(c.archivo));
    }
    EXPECT_EQ(w.OpcionSalida, 0);
    EXPECT_TRUE(w.isVisible()) << "the dialog stays open";
  }
  // A second run of the same format writes its own file from the same data.
  guion_.ResponderGuardar(Exportados("otra.pdf"));
  guion_.ResponderMensaje(RespuestaNo);
  Corra(w, 1);
  EXPECT_EQ(Paginas(Exportados("otra.pdf")), Paginas(Exportados("r.pdf")));
}

// "Sí" on a desktop that cannot open the exported file names the file instead.
TEST_F(VentanasReporte, ElArchivoQueElEscritorioNoAbreSeNombra) {
  ImpreReport& w = Abra();
  // With the desktop refusing, "Sí" is followed by a second box. That box needs its own scripted
  // answer, or TearDown reports a missing one.
  guion_.EscritorioResponde(false);
  guion_.ResponderGuardar(Exportados("r.pdf"));
  guion_.ResponderMensaje(RespuestaSi);
  guion_.ResponderMensaje(RespuestaAceptar);
  Corra(w, 1);
  const auto mensajes = Llamadas(TipoDialogo::Mensaje);
  ASSERT_EQ(mensajes.size(), 2u);
  EXPECT_TRUE(mensajes[1].mensaje.texto.startsWith("No se pudo abrir \"" + Exportados("r.pdf") + "\":"))
      << mensajes[1].mensaje.texto.toStdString();
  EXPECT_TRUE(w.isVisible());
}

TEST_F(VentanasReporte, CancelarElArchivoNoEscribeNada) {
  ImpreReport& w = Abra();
  // An empty path is how the script answers Cancel in the save dialog.
  guion_.ResponderGuardar("");
  Corra(w, 1);
  // Nothing was written and no question was asked, because the folder is still empty and no
  // message was recorded.
  EXPECT_TRUE(QDir(s_.CarpetaDatos + "/ReportesExportados").isEmpty());
  EXPECT_TRUE(Llamadas(TipoDialogo::Mensaje).empty());
  EXPECT_TRUE(w.Opcion(1)->Valor()) << "PDF stays chosen";
  EXPECT_TRUE(w.isVisible());
}

TEST_F(VentanasReporte, ElAsistenteEligeFormatoYArchivoSinPreguntar) {
  ImpreReport& w = Abra();
  guion_.ResponderGuardar(Exportados("asistente.rtf"));
  // Option 5 opens the export wizard modally. The handler picks the format there, and only one
  // save dialog follows.
  Corra(w, 5, "AsistenteExportacion", [](QWidget* asistente) {
    ASSERT_EQ(asistente->objectName(), "AsistenteExportacion");
    // The list names the formats written: the Excel choice writes .xlsx.
    QStringList lista;
    // The four choices are named `Formato1` to `Formato4` in this order, so `Formato4` is Word
    // (RTF), matching the save title checked below.
    for (int i = 1; i <= 4; ++i) lista << asistente->findChild<QorOption*>(QString("Formato%1").arg(i))->text();
    EXPECT_EQ(lista, (QStringList{"Adobe Acrobat (PDF)", "HTML 4.0 (Para la Web)", "Microsoft Excel (XLSX)",
                                  "Microsoft Word (RTF)"}));
    // `AnchoBarraTitulo` is the width the title needs, so a narrower window would cut it off.
    EXPECT_GE(asistente->width(), AnchoBarraTitulo(asistente)) << "its title reads whole";
    QTest::mouseClick(asistente->findChild<QorOption*>("Formato4"), Qt::LeftButton);
    QTest::mouseClick(asistente->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
  });
  const auto guardar = Llamadas(TipoDialogo::GuardarArchivo);
  ASSERT_EQ(guardar.size(), 1u);
  EXPECT_EQ(guardar[0].archivo.titulo, "Exportar el Reporte a formato: Microsoft Word (RTF)");
  EXPECT_TRUE(QFile::exists(Exportados("asistente.rtf")));
  EXPECT_TRUE(Llamadas(TipoDialogo::Mensaje).empty()) << "no question after the wizard";

  // Cancelled in the wizard: nothing asked, nothing written.
  Corra(w, 5, "AsistenteExportacion", [](QWidget* asistente) {
    QTest::mouseClick(asistente->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
  });
  EXPECT_EQ(Llamadas(TipoDialogo::GuardarArchivo).size(), 1u);
  EXPECT_EQ(QDir(s_.CarpetaDatos + "/ReportesExportados").entryList(QDir::Files).size(), 1);
}

// The wizard's export that fails shows its error box with the arrow, not the
// hourglass, and leaves the arrow; one that works leaves it too.
TEST_F(VentanasReporte, ElAsistenteQueFallaDejaLaFlecha) {
  ImpreReport& w = Abra();
  const auto acepte = [](QWidget* asistente) {
    QTest::mouseClick(asistente->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
  };
  // Nothing can create a file under /proc, so the first destination makes the export fail. The
  // second one works.
  for (const QString& destino : {QString("/proc/reporte.pdf"), Exportados("bien.pdf")}) {
    SCOPED_TRACE(destino.toStdString());
    const bool falla = destino.startsWith("/proc");
    const size_t antes = Llamadas(TipoDialogo::Mensaje).size();
    guion_.ResponderGuardar(destino);
    // The error box answer is queued only for the failing run, since an unused answer would fail
    // TearDown.
    if (falla) guion_.ResponderMensaje(RespuestaAceptar);
    Corra(w, 5, "AsistenteExportacion", acepte);
    const auto mensajes = Llamadas(TipoDialogo::Mensaje);
    ASSERT_EQ(mensajes.size(), antes + (falla ? 1 : 0));
    if (falla) {
      const LlamadaDialogo& caja = mensajes.back();
      EXPECT_EQ(caja.mensaje.titulo, "Error en Reporte");
      EXPECT_TRUE(caja.mensaje.texto.contains("/proc/reporte.pdf")) << caja.mensaje.texto.toStdString();
      // `puntero` is the shape recorded when the box was shown.
      EXPECT_EQ(caja.puntero, Puntero::Normal) << "the box shows the arrow";
    }
    EXPECT_EQ(PunteroActual(), Puntero::Normal);
    EXPECT_TRUE(w.isVisible());
  }
  EXPECT_TRUE(QFile::exists(Exportados("bien.pdf")));
}

// Every failure: one box "Error en Reporte", no question, the old file intact.
TEST_F(VentanasReporte, CadaFallaUnMensajeYElArchivoAnteriorIntacto) {
  // A program folder the test controls, so that the template can be missing or replaced by broken
  // text.
  const QString programaMalo = s_.CarpetaDatos + "/programa";
  QDir(programaMalo).mkpath("Reportes");
  auto escriba = [](const QString& ruta, const QByteArray& texto) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(texto);
  };
  QFile plantilla(RutaPlantillaReporte(TRAVENOR_CARPETA_PROGRAMA));
  ASSERT_TRUE(plantilla.open(QIODevice::ReadOnly));
  const QByteArray texto = plantilla.readAll();
  // Empties the subreport's table list, giving the "tabla del subreporte sin ubicación" case.
  QByteArray sinTabla = texto;
  sinTabla.replace("\"tablas\": [\"Generales\"]", "\"tablas\": []");
  // The subreport shows itself: refused, where laying it out would never end.
  QByteArray ciclo = texto;
  // The search for "secciones" starts at the DatosGenerales entry, so the inserted section, whose
  // one element is that same subreport, lands at the start of DatosGenerales' own sections.
  const qsizetype secciones = ciclo.indexOf("\"secciones\": [", ciclo.indexOf("\"DatosGenerales\": {"));
  ciclo.insert(secciones + qsizetype(std::strlen("\"secciones\": [")),
               "{\"tipo\": \"encabezadoReporte\", \"elementos\": [{\"tipo\": \"subreporte\", \"nombre\": "
               "\"DatosGenerales\"}]},");
  struct Caso {
    const char* nombre;
    std::function<void()> preparar;
    QString destino;
    const char* lugar = nullptr;  // what the description names, where a template is to blame
  };
  const QString viejo = Exportados("viejo.pdf");
  // The damaged-graphic row comes last: nothing between cases restores the work database, so it
  // must not run before the others.
  const std::vector<Caso> casos = {
      {"plantilla que falta", [&] { s_.CarpetaPrograma = programaMalo; }, viejo},
      {"plantilla que no es JSON",
       [&] {
         s_.CarpetaPrograma = programaMalo;
         escriba(programaMalo + "/Reportes/ReporteDivuz.rpt", "{ no");
       },
       viejo},
      {"tabla del subreporte sin ubicación",
       [&] {
         s_.CarpetaPrograma = programaMalo;
         escriba(programaMalo + "/Reportes/ReporteDivuz.rpt", sinTabla);
       },
       viejo},
      {"subreporte que se contiene a sí mismo",
       [&] {
         s_.CarpetaPrograma = programaMalo;
         escriba(programaMalo + "/Reportes/ReporteDivuz.rpt", ciclo);
       },
       viejo, "el subreporte \"DatosGenerales\" se contiene a sí mismo"},
      {"carpeta de sólo lectura", [] {}, "/proc/reporte.pdf"},
      {"gráfico dañado en la base de trabajo",
       [&] { BaseDatos(temporal_).Ejecutar("UPDATE Graficos SET Grafico = X'00' WHERE Numero = 4"); }, viejo},
  };
  ImpreReport& w = Abra();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Reset on every case because `preparar` changes `s_` and the change would otherwise carry
    // over into the next case.
    s_.CarpetaPrograma = TRAVENOR_CARPETA_PROGRAMA;
    // Rewritten before each case, so the intact-content check below proves this case's failure
    // left it alone.
    escriba(viejo, "contenido anterior");
    c.preparar();
    const size_t antes = guion_.Llamadas().size();
    guion_.ResponderGuardar(c.destino);
    // Each failure shows one box that has to be dismissed.
    guion_.ResponderMensaje(RespuestaAceptar);
    Corra(w, 1);
    const auto& llamadas = guion_.Llamadas();
    // Two calls, the save dialog and the error box, which rules out the open question after a
    // failure.
    ASSERT_EQ(llamadas.size(), antes + 2);
    const PeticionMensaje& m = llamadas.back().mensaje;
    EXPECT_EQ(m.titulo, "Error en Reporte");
    EXPECT_EQ(m.icono, IconoMensaje::Exclamacion);
    // The box text has the shape "Error Número: …        \nDescripción: …        ", with those
    // padding spaces.
    EXPECT_TRUE(m.texto.startsWith("Error Número: ")) << m.texto.toStdString();
    EXPECT_TRUE(m.texto.contains("        \nDescripción: ")) << m.texto.toStdString();
    EXPECT_TRUE(m.texto.endsWith("        "));
    if (c.lugar) {
      EXPECT_TRUE(m.texto.contains(QString::fromUtf8(c.lugar))) << m.texto.toStdString();
    }
    QFile f(viejo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "contenido anterior");
    EXPECT_TRUE(w.isVisible());
  }
}

// A destination the report is made from (the open project, the work database) or
// one the user may not write is refused as it is chosen, in a box naming it, before
// the question whether to replace it and before anything is written; the save
// dialog comes back. Every file keeps its bytes, whether chosen in the dialog's own
// save or in the wizard's.
TEST_F(VentanasReporte, ExportarSobreUnArchivoQueSeLeeOQueNoSePuedeEscribir) {
  // Opens the project, so its file is one the report is made from.
  s_.Proyecto.BDProyecto = AbrirProyecto(ruta_);
  const QString protegido = Exportados("protegido.pdf");
  Escriba(protegido, "contenido anterior");
  // Owner and group may only read it, which triggers the read-only refusal.
  QFile::setPermissions(protegido, QFile::ReadOwner | QFile::ReadGroup);
  // A symbolic link to the project, so a second path to the same file is refused too.
  QFile::link(QString::fromStdString(ruta_), Exportados("enlace.pdf"));
  struct Caso {
    const char* nombre;
    QString destino;
    const char* razon;
    bool asistente;
  };
  const std::vector<Caso> casos = {
      {"el proyecto abierto", QString::fromStdString(ruta_), "es el mismo archivo que", false},
      {"un enlace al proyecto abierto", Exportados("enlace.pdf"), "es el mismo archivo que", false},
      {"la base de trabajo", QString::fromStdString(temporal_), "es el mismo archivo que", false},
      {"un archivo de sólo lectura", protegido, "es de sólo lectura", false},
      {"el proyecto abierto, en el asistente", QString::fromStdString(ruta_), "es el mismo archivo que", true},
  };
  ImpreReport& w = Abra();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const QByteArray proyecto = Contenido(QString::fromStdString(ruta_));
    const QByteArray trabajo = Contenido(QString::fromStdString(temporal_));
    const QByteArray anterior = Contenido(protegido);
    const size_t antes = guion_.Llamadas().size();
    guion_.ResponderGuardar(c.destino);
    // Three answers per case: the destination, dismissing the refusal box, then Cancel in the save
    // dialog that comes back.
    guion_.ResponderMensaje(RespuestaAceptar);
    guion_.ResponderGuardar("");
    if (c.asistente) {
      Corra(w, 5, "AsistenteExportacion", [](QWidget* asistente) {
        QTest::mouseClick(asistente->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
      });
    } else {
      Corra(w, 1);
    }
    const auto& llamadas = guion_.Llamadas();
    ASSERT_EQ(llamadas.size(), antes + 3);
    EXPECT_EQ(llamadas[antes].tipo, TipoDialogo::GuardarArchivo);
    const PeticionMensaje& m = llamadas[antes + 1].mensaje;
    // The wizard case, accepted without choosing a format, gets the PDF title too, so the wizard
    // starts on PDF.
    EXPECT_EQ(m.titulo, "Exportar el Reporte a formato: Adobe Acrobat(PDF)");
    EXPECT_EQ(m.icono, IconoMensaje::Exclamacion);
    EXPECT_TRUE(m.texto.contains("\"" + c.destino + "\" " + QString::fromUtf8(c.razon))) << m.texto.toStdString();
    EXPECT_EQ(llamadas[antes + 2].tipo, TipoDialogo::GuardarArchivo) << "the dialog comes back";
    EXPECT_EQ(Contenido(QString::fromStdString(ruta_)), proyecto);
    EXPECT_EQ(Contenido(QString::fromStdString(temporal_)), trabajo);
    EXPECT_EQ(Contenido(protegido), anterior);
    EXPECT_EQ(PunteroActual(), Puntero::Normal);
  }
  // Only the two files prepared above are left, so no refused export wrote anything into the
  // folder.
  EXPECT_EQ(QDir(Exportados("")).entryList(QDir::Files | QDir::System),
            (QStringList{"enlace.pdf", "protegido.pdf"}));
}

// The wizard leaves the arrow however its export fails, to whichever caller: the
// procedure itself raises the failure with the arrow back, even when called under the
// hourglass of its caller's work, and shows its format dialog with the arrow; the
// viewer's export button shows the error box with the arrow and leaves it.
TEST_F(VentanasReporte, ElAsistenteQueFallaDevuelveLaFlechaAQuienLoLlama) {
  const DocumentoReporte doc =
      DocumentoDeReporte(RutaPlantillaReporte(s_.CarpetaPrograma), QString::fromStdString(temporal_));
  // Starts at the hourglass, so a Normal reading proves the handler ran and saw the arrow.
  Puntero enElAsistente = Puntero::Espera;
  const auto acepte = [&enElAsistente](QWidget* asistente) {
    enElAsistente = PunteroActual();
    QTest::mouseClick(asistente->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
  };
  guion_.ResponderGuardar("/proc/reporte.pdf");
  AlAbrirseModal("AsistenteExportacion", acepte);
  // Puts up the hourglass that a caller's work would show before calling the wizard's procedure.
  PunteroPantalla(Puntero::Espera);
  // Called directly, the procedure raises an `ErrorQor` instead of showing a box, and the pointer
  // has to be the arrow after the throw.
  EXPECT_THROW(ExporteConAsistente(s_, doc, Exportados(""), nullptr), ErrorQor);
  EXPECT_EQ(enElAsistente, Puntero::Normal);
  EXPECT_EQ(PunteroActual(), Puntero::Normal);

  ImpreReport& w = Abra();
  guion_.ResponderGuardar("/proc/reporte.pdf");
  guion_.ResponderMensaje(RespuestaAceptar);
  enElAsistente = Puntero::Espera;
  Puntero enElVisor = Puntero::Espera;
  // Option 0 opens the viewer modally. Inside it, the export button opens the wizard, whose
  // handler is registered first for the same reason as in `Corra`.
  Corra(w, 0, "VerReportes", [&](QWidget* ventana) {
    auto* v = qobject_cast<VerReportes*>(ventana);
    ASSERT_TRUE(v);
    AlAbrirseModal("AsistenteExportacion", acepte);
    QTest::mouseClick(v->Boton("TxButton3"), Qt::LeftButton);  // "Exportar"
    // Read after the export returned and its error box was dismissed.
    enElVisor = PunteroActual();
    QTest::mouseClick(v->Boton("TxButton2"), Qt::LeftButton);  // " Retorno "
  });
  const auto mensajes = Llamadas(TipoDialogo::Mensaje);
  ASSERT_EQ(mensajes.size(), 1u);
  EXPECT_EQ(mensajes[0].mensaje.titulo, "Error en Reporte");
  EXPECT_TRUE(mensajes[0].mensaje.texto.contains("/proc/reporte.pdf")) << mensajes[0].mensaje.texto.toStdString();
  EXPECT_EQ(mensajes[0].puntero, Puntero::Normal) << "the box shows the arrow";
  EXPECT_EQ(enElAsistente, Puntero::Normal);
  EXPECT_EQ(enElVisor, Puntero::Normal);
  EXPECT_EQ(PunteroActual(), Puntero::Normal);
}

// Whether standard error left the file the test puts it on, at any moment while
// `trabajo` ran, as another thread sees it looking as often as it can.
bool ErrorEstandarDesviado(const std::string& archivo, const std::function<void()>& trabajo) {
  // Flushed first, so output buffered earlier goes to the old destination rather than into the
  // capture.
  std::fflush(stderr);
  const int guardado = ::dup(STDERR_FILENO);
  const int fd = ::open(archivo.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  struct stat propio {};
  ::fstat(fd, &propio);
  ::dup2(fd, STDERR_FILENO);
  ::close(fd);
  // Atomic because both threads read and write these flags without a lock.
  std::atomic<bool> fin{false}, desviado{false};
  std::thread vigia([&] {
    while (!fin) {
      struct stat s {};
      if (::fstat(STDERR_FILENO, &s) != 0 || s.st_dev != propio.st_dev || s.st_ino != propio.st_ino) desviado = true;
    }
  });
  trabajo();
  fin = true;
  vigia.join();
  // Pushes anything `trabajo` buffered into the capture file before standard error is restored.
  std::fflush(stderr);
  ::dup2(guardado, STDERR_FILENO);
  ::close(guardado);
  return desviado;
}

// A workbook exported from the window leaves standard error where it was all along,
// the library's closing call included: what anything else prints meanwhile is heard.
// The tool's export, which silences that call, shows that the watch sees it.
TEST_F(VentanasReporte, ElLibroDeLaVentanaNoCallaElErrorEstandar) {
  const std::string captura = (dir_ / "error.txt").string();
  const DocumentoReporte doc =
      DocumentoDeReporte(RutaPlantillaReporte(s_.CarpetaPrograma), QString::fromStdString(temporal_));
  // Switches on the silencing of the library's closing call for the tool's export. This gives the
  // watch a case it has to see.
  CalleLibroAlCerrar(true);
  int intentos = 0;
  bool visto = false;
  // The watch polls and can miss a brief change, so the tool's export is retried up to 20 times,
  // and `intentos` keeps how many it took.
  while (!visto && intentos < 20) {
    ++intentos;
    visto = ErrorEstandarDesviado(captura, [&] {
      ExportarDocumento(doc, FormatoReporte::Excel, Exportados("herramienta.xlsx").toStdString(), {});
    });
  }
  CalleLibroAlCerrar(false);
  ASSERT_TRUE(visto) << "the watch never saw the tool's silence";
  ImpreReport& w = Abra();
  // The window exports at least as many times as the control needed, and never fewer than 3, so a
  // change as brief as the tool's would have had as many chances to be seen.
  for (int k = 0; k < std::max(intentos, 3); ++k) {
    const QString libro = Exportados(QString("ventana%1.xlsx").arg(k));
    guion_.ResponderGuardar(libro);
    guion_.ResponderMensaje(RespuestaNo);
    EXPECT_FALSE(ErrorEstandarDesviado(captura, [&] { Corra(w, 3); })) << k;
    EXPECT_TRUE(QFile::exists(libro));
  }
}

TEST_F(VentanasReporte, VisorMaximizadoImprimeYRetornaAlDialogo) {
  ImpreReport& w = Abra();
  const QString impreso = s_.CarpetaDatos + "/impreso.pdf";
  // Printing from the viewer goes to this PDF file, which pdfinfo can count.
  guion_.ResponderImpresora(impreso);
  int paginasVisor = 0;
  Corra(w, 0, "VerReportes", [&](QWidget* ventana) {
    auto* v = qobject_cast<VerReportes*>(ventana);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->windowTitle(), "Qor-Visualizador de Reportes");
    EXPECT_TRUE(v->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(v->CRViewer1()->zoomFactor(), 1.0);
    paginasVisor = v->CRViewer1()->pageCount();
    const QRect panel = v->TxPanel1()->geometry();
    // The panel's position and size are checked through `Pixeles`, from the same numbers the
    // layout uses.
    EXPECT_EQ(panel.top(), Pixeles(50));
    EXPECT_EQ(panel.right() + 1, v->width() - Pixeles(100));
    EXPECT_FALSE(v->Boton("TxButton5")->isEnabled());
    QTest::mouseClick(v->Boton("TxButton4"), Qt::LeftButton);  // "Imprimir"
    QTest::mouseClick(v->Boton("TxButton2"), Qt::LeftButton);  // " Retorno "
  });
  EXPECT_FALSE(VerReportes::Unica().Existe());
  EXPECT_TRUE(w.isVisible()) << "the output dialog stays open";
  EXPECT_TRUE(Llamadas(TipoDialogo::GuardarArchivo).empty()) << "the viewer asks for no file";
  // More than nine pages, so a one-page result cannot make the equal counts below pass by chance.
  EXPECT_GT(paginasVisor, 9);
  // Three counts must agree: the printed file, the viewer's pages and the pages of a document
  // built straight from the template.
  EXPECT_EQ(Paginas(impreso), paginasVisor);
  EXPECT_EQ(Paginas(impreso), static_cast<int>(DocumentoDeReporte(RutaPlantillaReporte(s_.CarpetaPrograma),
                                                                   QString::fromStdString(temporal_))
                                                   .paginas.size()));
}

// Each window of the reports deleted while it is up with the focus in each kind of
// control it has: what the control reports as the focus leaves it reaches no
// window that is going.
TEST_F(VentanasReporte, EachWindowDeletedWithTheFocusInsideHearsNothingMore) {
  // A non-empty result shows the helper found controls to focus. An empty one would let the check
  // pass without testing anything.
  EXPECT_FALSE(DestruyaConElFocoEnCadaControl([this] { return &ImpreReport::Unica().Instancia(s_); }).isEmpty());
  // Declared outside the lambda because the dialog keeps writing to it by reference for as long as
  // it exists.
  OpcionesImpresion o;
  EXPECT_FALSE(DestruyaConElFocoEnCadaControl([&] {
                 return &ImpreDivuz::Unica().Instancia(s_, QStringList{"A-1", "B-2"}, o);
               }).isEmpty());
  const DocumentoReporte doc =
      DocumentoDeReporte(RutaPlantillaReporte(s_.CarpetaPrograma), QString::fromStdString(temporal_));
  EXPECT_FALSE(DestruyaConElFocoEnCadaControl([&] { return &VerReportes::Unica().Instancia(s_, doc); }).isEmpty());
}

}  // namespace
