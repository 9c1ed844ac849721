// The load buttons of page 7 and the mouse on the sketch, on the editor opened over
// the example project with a five-span beam of its own.
#include <QMenu>

#include "ControlesQor.h"
#include "ControlesQorNumero.h"
#include "DialogosCarga.h"
#include "EditorPrueba.h"
#include "Herramientas.h"
#include "VigaCompleta.h"

namespace {

class CargasVigaEditor : public EditorPrueba {
 protected:
  // "A-CINCO" sorts first: list row 1, five spans, no loads.
  VigaDatos& EnPagina(int pagina) {
    ModeloViga m = VigaCompleta("A-CINCO", 5);
    m.NumJuntasDesplazadas = 0;
    for (size_t i = 1; i <= 5; ++i) m.CantW2[i] = m.CantW3[i] = m.CantW6[i] = m.CantW7[i] = m.CantW8[i] = 0;
    m.W1.assign(6, 0);
    m.Gravedad.assign(6, 0);
    Guardar(m);
    VigaDatos& e = Editor(1);
    EXPECT_EQ(sesion.Viga.NombreVigaActual, "A-CINCO");
    for (int i = 0; i < 8 && e.Pagina() != pagina; ++i) e.Button2_Click();
    EXPECT_EQ(e.Pagina(), pagina);
    return e;
  }

  QStringList Ticks(VigaDatos& e) {
    QStringList t;
    for (int i = 1; i <= e.Spread(Spread10)->Filas(); ++i) t << (e.Spread(Spread10)->Texto(1, i) == "1" ? "1" : "0");
    return t;
  }

  // Where joint j is drawn on the sketch now.
  QPoint Junta(int j) const {
    const EstadoVista& v = sesion.Vista;
    return QPoint(int(std::lround(v.EscalaVista * v.JuntaX[size_t(j)] + v.OrigenX)),
                  int(std::lround(v.EscalaVista * v.JuntaY[size_t(j)] + v.OrigenY)));
  }

  static void Arrastre(QWidget* w, Qt::MouseButton boton, QPoint desde, QPoint hasta) {
    QTest::mousePress(w, boton, {}, desde);
    QTest::mouseMove(w, hasta);
    QTest::mouseRelease(w, boton, {}, hasta);
  }
};

TEST_F(CargasVigaEditor, ALoadButtonWithNoTickTellsSoAndOpensNothing) {
  VigaDatos& e = EnPagina(7);
  e.Spread(Spread10)->FijarTexto(1, 3, "x");  // anything but "1" is no tick
  for (int tipo = 1; tipo <= 8; ++tipo) {
    SCOPED_TRACE(tipo);
    QorButton* boton = e.Boton(QStringLiteral("TxButton%1").arg(23 + tipo).toLatin1().constData());
    ASSERT_TRUE(boton->isEnabled());
    guion.ResponderMensaje(RespuestaAceptar);
    NingunModal(5);
    QTest::mouseClick(boton, Qt::LeftButton);
    const PeticionMensaje& m = guion.Llamadas().back().mensaje;
    EXPECT_EQ(m.texto, tipo <= 2 ? "No ha seleccionado ningún Tramo...       \n"
                                 : "No ha seleccionado ningún Tramo...    ");
    EXPECT_EQ(m.titulo, "Cargas en los Tramos");
    EXPECT_EQ(m.icono, IconoMensaje::Exclamacion);
    EXPECT_TRUE(e.Spread(Spread10)->hasFocus());
    QTest::qWait(60);
  }
  EXPECT_FALSE(e.VigaModificada);
}

// Spans 2 and 4 ticked: the dialog gets them; OK unticks every span and marks the
// beam modified; Cancel, Esc or the close box leave ticks and flag as they were.
TEST_F(CargasVigaEditor, TheDialogEditsTheTickedSpansAndOkClearsTheTicks) {
  VigaDatos& e = EnPagina(7);
  const std::function<void(DialogoCarga*)> salidas[] = {
      [](DialogoCarga* d) { QTest::mouseClick(d->TxButton9(), Qt::LeftButton); },
      [](DialogoCarga* d) { QTest::keyClick(Teclado(d), Qt::Key_Escape); },
      [](DialogoCarga* d) { d->close(); },
      AcepteCargaMultiple,
  };
  for (int s = 0; s < 4; ++s) {
    SCOPED_TRACE(s);
    for (int i : {2, 4}) {
      e.Spread(Spread10)->FijarTexto(1, i, "1");
      sesion.Viga.TramoMarcado[size_t(i)] = true;
    }
    AlAbrirse<DialogoCarga>([&](DialogoCarga* d) {
      EXPECT_EQ(d->objectName(), "Carga02");
      EXPECT_EQ(sesion.TramoSeleccionado, (std::vector<int16_t>{0, 0, 1, 0, 1, 0}));
      salidas[s](d);
    });
    QTest::mouseClick(e.Boton("TxButton25"), Qt::LeftButton);
    const bool aceptada = s == 3;
    EXPECT_EQ(e.VigaModificada, aceptada);
    const QStringList ticks = aceptada ? QStringList{"0", "0", "0", "0", "0"}
                                       : QStringList{"0", "1", "0", "1", "0"};
    EXPECT_EQ(Ticks(e), ticks);
    EXPECT_EQ(sesion.Viga.TramoMarcado[2], !aceptada);
  }
  for (size_t i = 1; i <= 5; ++i) {
    EXPECT_EQ(sesion.Viga.CantW2[i], i == 2 || i == 4 ? 1 : 0) << i;
  }
  EXPECT_EQ(sesion.Viga.P[4][1], 900);
  EXPECT_DOUBLE_EQ(sesion.Viga.Lp[4][1], 1.5);
}

// The span window on page 7: drawn from its first corner to the pointer whichever
// way, it ticks every span it touches and keeps earlier ticks; a click unticks all.
TEST_F(CargasVigaEditor, TheSpanWindowTicksTheSpansItTouches) {
  VigaDatos& e = EnPagina(7);
  QWidget* p = e.Picture1();
  const QPoint j2 = Junta(2), j3 = Junta(3), j4 = Junta(4);
  // Inside span 3 only, no joint in it; dragged from the lower right.
  const QPoint a = (j3 * 3 + j4) / 4 + QPoint(0, 10), b = (j3 + j4 * 3) / 4 - QPoint(0, 10);
  QTest::mousePress(p, Qt::LeftButton, {}, b + QPoint(0, 20));
  QTest::mouseMove(p, a - QPoint(0, 20));
  EXPECT_TRUE(e.ZoomW()->isVisible());
  EXPECT_EQ(e.ZoomW()->geometry(), QRect(a.x(), a.y() - 20, b.x() - a.x(), b.y() + 40 - a.y()));
  QTest::mouseRelease(p, Qt::LeftButton, {}, a - QPoint(0, 20));
  EXPECT_FALSE(e.ZoomW()->isVisible());
  EXPECT_EQ(Ticks(e), (QStringList{"0", "0", "1", "0", "0"}));
  EXPECT_TRUE(sesion.Viga.TramoMarcado[3]);
  EXPECT_FALSE(e.VigaModificada);

  // Joint 2 alone: spans 1 and 2 join span 3.
  Arrastre(p, Qt::LeftButton, j2 - QPoint(5, 5), j2 + QPoint(5, 5));
  EXPECT_EQ(Ticks(e), (QStringList{"1", "1", "1", "0", "0"}));

  // A click that does not move: nothing touched, every span unticked.
  QTest::mouseClick(p, Qt::LeftButton, {}, j2 + QPoint(0, -60));
  EXPECT_EQ(Ticks(e), (QStringList{"0", "0", "0", "0", "0"}));
  for (size_t i = 1; i <= 5; ++i) EXPECT_FALSE(sesion.Viga.TramoMarcado[i]);
}

TEST_F(CargasVigaEditor, LeftDragsPanOnlyInPanModeAndTickOnlyOnPageSeven) {
  VigaDatos& e = EnPagina(1);
  QWidget* p = e.Picture1();
  const QPoint j2 = Junta(2);
  Arrastre(p, Qt::LeftButton, j2 - QPoint(5, 5), j2 + QPoint(5, 5));
  EXPECT_FALSE(e.ZoomW()->isVisible());
  EXPECT_FALSE(sesion.Viga.TramoMarcado[1]);
  EXPECT_EQ(sesion.Vista.PanVistaX, 0);

  for (int i = 0; i < 5; ++i) e.Button2_Click();
  ASSERT_EQ(e.Pagina(), 7);
  e.Menu1()->Herramienta("ID_PanRealtime")->trigger();
  // Our own pictures: the pan picture while waiting, the drag picture while dragging.
  ASSERT_EQ(p->cursor().shape(), Qt::BitmapCursor);
  const QImage espera = p->cursor().pixmap().toImage();
  EXPECT_FALSE(espera.isNull());
  QTest::mousePress(p, Qt::LeftButton, {}, j2 - QPoint(5, 5));
  EXPECT_NE(p->cursor().pixmap().toImage(), espera);
  QTest::mouseMove(p, j2 + QPoint(25, 7));
  EXPECT_FALSE(e.ZoomW()->isVisible());
  QTest::mouseRelease(p, Qt::LeftButton, {}, j2 + QPoint(25, 7));
  EXPECT_EQ(p->cursor().pixmap().toImage(), espera);
  EXPECT_DOUBLE_EQ(sesion.Vista.PanVistaX, 30);
  EXPECT_DOUBLE_EQ(sesion.Vista.PanVistaY, 12);
  EXPECT_EQ(Ticks(e), (QStringList{"0", "0", "0", "0", "0"}));
}

// A middle drag pans on every page, in pan mode or not; left and middle held
// together move nothing; the right button pops the menu up everywhere.
TEST_F(CargasVigaEditor, MiddleDragsPanAndTheRightButtonPopsUpOnEveryPage) {
  VigaDatos& e = EnPagina(1);
  QWidget* p = e.Picture1();
  const QPoint c = p->rect().center();
  for (int pagina : {1, 2, 7, 8}) {
    while (e.Pagina() != pagina) e.Button2_Click();
    for (bool pan : {false, true}) {
      SCOPED_TRACE(pagina * 10 + pan);
      if (e.ModoPan() != pan) e.Menu1()->Herramienta("ID_PanRealtime")->trigger();
      const double x = sesion.Vista.PanVistaX, y = sesion.Vista.PanVistaY;
      Arrastre(p, Qt::MiddleButton, c, c + QPoint(30, 12));
      EXPECT_DOUBLE_EQ(sesion.Vista.PanVistaX, x + 30);
      EXPECT_DOUBLE_EQ(sesion.Vista.PanVistaY, y + 12);
      QTest::mousePress(p, Qt::LeftButton, {}, c);
      QTest::mousePress(p, Qt::MiddleButton, {}, c);
      QTest::mouseMove(p, c + QPoint(40, 40));
      QTest::mouseRelease(p, Qt::MiddleButton, {}, c + QPoint(40, 40));
      QTest::mouseRelease(p, Qt::LeftButton, {}, c + QPoint(40, 40));
      EXPECT_DOUBLE_EQ(sesion.Vista.PanVistaX, x + 30);
      EXPECT_DOUBLE_EQ(sesion.Vista.PanVistaY, y + 12);
      QTest::mouseClick(p, Qt::RightButton, {}, c);
      EXPECT_TRUE(e.Pantalla()->isVisible());
      e.Pantalla()->hide();
    }
  }
}

// Spans ticked with the mouse get point loads and a uniform load; saved and read
// back, the loads stand on exactly those spans.
TEST_F(CargasVigaEditor, LoadsEnteredForMousePickedSpansAreSavedOnThoseSpans) {
  VigaDatos& e = EnPagina(7);
  QWidget* p = e.Picture1();
  const QPoint j2 = Junta(2), j3 = Junta(3);
  Arrastre(p, Qt::LeftButton, j2 + QPoint(-5, -5), j3 + QPoint(5, 5));  // joints 2, 3: spans 1 to 3
  ASSERT_EQ(Ticks(e), (QStringList{"1", "1", "1", "0", "0"}));
  AlAbrirse<DialogoCargaSimple>([](DialogoCargaSimple* d) {
    d->Long1()->setFocus();
    d->Long1()->selectAll();
    QTest::keyClicks(d->Long1(), "-1250");
    QTest::mouseClick(d->Option2(), Qt::LeftButton);
    QTest::mouseClick(d->TxButton1(), Qt::LeftButton);
  });
  QTest::mouseClick(e.Boton("TxButton24"), Qt::LeftButton);
  EXPECT_EQ(Ticks(e), (QStringList{"0", "0", "0", "0", "0"}));

  Arrastre(p, Qt::LeftButton, Junta(5) + QPoint(5, 5), Junta(5) - QPoint(5, 5));  // spans 4, 5
  AlAbrirse<DialogoCargaMultiple>([](DialogoCargaMultiple* d) {
    d->Long1()->setFocus();
    d->Long1()->selectAll();
    QTest::keyClicks(d->Long1(), "2");
    QTest::keyClick(d->Long1(), Qt::Key_Return);
    d->Spread1()->FijarTexto(1, 1, "3000");
    d->Spread1()->FijarTexto(2, 1, "1.25");
    d->Spread1()->FijarTexto(1, 2, "-500");
    d->Spread1()->FijarTexto(2, 2, "2.5");
    QTest::mouseClick(d->TxButton1(), Qt::LeftButton);
  });
  QTest::mouseClick(e.Boton("TxButton25"), Qt::LeftButton);
  ASSERT_TRUE(e.VigaModificada);
  e.TxButton3_Click();
  EXPECT_FALSE(e.VigaModificada);

  const ModeloViga m = Almacenada("A-CINCO");
  for (size_t i = 1; i <= 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(m.W1[i], i <= 3 ? -1250 : 0);
    EXPECT_EQ(m.Gravedad[i], i <= 3 ? 1 : 0);
    EXPECT_EQ(m.CantW2[i], i >= 4 ? 2 : 0);
  }
  EXPECT_EQ(m.P[5][1], 3000);
  EXPECT_EQ(m.P[5][2], -500);
  EXPECT_DOUBLE_EQ(m.Lp[4][1], 1.25);
  EXPECT_DOUBLE_EQ(m.Lp[4][2], 2.5);
}

}  // namespace
