// The wizard: the pages each material walks forward and back, the page buttons and
// the joint-numbers tool on each page, and the span lengths checked on leaving page 1.
#include "ControlesQor.h"
#include "ControlesQorTab.h"
#include "EditorPrueba.h"
#include "Herramientas.h"

namespace {

using VigaDatosAsistente = EditorPrueba;

struct Paso {
  int pagina;
  bool anterior, siguiente, numeracion;
};

void Recorra(VigaDatos& e, void (VigaDatos::*boton)(), const std::vector<Paso>& pasos) {
  for (const Paso& p : pasos) {
    (e.*boton)();
    SCOPED_TRACE(p.pagina);
    EXPECT_EQ(e.Pagina(), p.pagina);
    EXPECT_TRUE(e.Frame(p.pagina)->isVisible());
    EXPECT_EQ(e.Button1()->isEnabled(), p.anterior);
    EXPECT_EQ(e.Button2()->isEnabled(), p.siguiente);
    EXPECT_EQ(e.Menu1()->Presionada("ID_NJuntas"), p.numeracion);
  }
}

TEST_F(VigaDatosAsistente, AConcreteBeamWalksItsEightPagesBothWays) {
  VigaDatos& e = Editor(1);
  ASSERT_EQ(sesion.Viga.OpcionConcreto, 0);
  Recorra(e, &VigaDatos::Button2_Click,
          {{2, true, true, true}, {3, true, true, true}, {4, true, true, true},
           {5, true, true, false}, {7, true, true, false}, {8, true, true, true},
           {9, true, false, false}, {9, true, false, false}});
  Recorra(e, &VigaDatos::Button1_Click,
          {{8, true, true, true}, {7, true, true, false}, {5, true, true, false},
           {4, true, true, true}, {3, true, true, true}, {2, true, true, true},
           {1, false, true, false}, {1, false, true, false}});
  EXPECT_TRUE(e.Button2()->hasFocus());
  EXPECT_FALSE(sesion.Vista.NumerarJuntas) << "the page steps leave the numbering to the tool";
}

// Any material other than 0 is steel, as stored by this program (1) or another (2).
TEST_F(VigaDatosAsistente, ASteelBeamWalksItsSevenPagesBothWays) {
  for (int acero : {1, 2}) {
    SCOPED_TRACE(acero);
    AbrirProyecto(Ruta(kEjemplo).toStdString())
        .Ejecutar("UPDATE GeneralViga SET OpcionConcreto = ?1 WHERE OpcionConcreto <> 0", {int64_t{acero}});
    VigaDatos& e = Editor(5);
    ASSERT_EQ(sesion.Viga.OpcionConcreto, acero);
    Recorra(e, &VigaDatos::Button2_Click,
            {{2, true, true, true}, {3, true, true, true}, {4, true, true, true},
             {6, true, true, false}, {7, true, true, false}, {8, true, false, true}});
    Recorra(e, &VigaDatos::Button1_Click,
            {{7, true, true, false}, {6, true, true, false}, {4, true, true, true}});
    // The material is read at every step.
    sesion.Viga.OpcionConcreto = 0;
    Recorra(e, &VigaDatos::Button2_Click, {{5, true, true, false}});
    VigaDatos::Unica().Descargar();
  }
}

TEST_F(VigaDatosAsistente, ThePageButtonsWalkAsTheirClicks) {
  VigaDatos& e = Editor(1);
  QTest::mouseClick(e.Button2(), Qt::LeftButton);
  QTest::mouseClick(e.Button2(), Qt::LeftButton);
  EXPECT_EQ(e.Pagina(), 3);
  QTest::mouseClick(e.Button1(), Qt::LeftButton);
  EXPECT_EQ(e.Pagina(), 2);
}

// A span without a length keeps page 1: a zero, an emptied cell or one holding no
// number alike, with the same message, and that cell active.
TEST_F(VigaDatosAsistente, ASpanWithoutLengthKeepsPageOneWithItsCellActive) {
  for (const char* texto : {"0.00", "", "x"}) {
    SCOPED_TRACE(texto);
    VigaDatos& e = Editor(2);
    ASSERT_GE(sesion.Viga.NT, 3);
    Grid& s2 = *e.Spread(Spread2);
    s2.FijarTexto(1, 2, texto);
    guion.ResponderMensaje(RespuestaAceptar);
    QTest::mouseClick(e.Button2(), Qt::LeftButton);
    ASSERT_EQ(guion.Llamadas().size(), 1u);
    const PeticionMensaje& m = guion.Llamadas()[0].mensaje;
    EXPECT_EQ(m.texto, "¡No pueden existir Tramos con Longitud igual a Cero (0)!");
    EXPECT_EQ(m.titulo, "Longitud de los Tramos");
    EXPECT_EQ(m.botones, BotonesMensaje::Aceptar);
    EXPECT_EQ(m.icono, IconoMensaje::Exclamacion);
    EXPECT_EQ(e.Pagina(), 1);
    EXPECT_FALSE(e.Button1()->isEnabled());
    EXPECT_EQ(s2.FilaActiva(), 2);
    EXPECT_EQ(s2.ColumnaActiva(), 1);
    EXPECT_EQ(s2.Modo(), Grid::ModoNormal);
    EXPECT_TRUE(s2.hasFocus());

    s2.FijarTexto(1, 2, "4.50");
    e.Button2_Click();
    EXPECT_EQ(e.Pagina(), 2);
    guion = DialogosGuion();
    VigaDatos::Unica().Descargar();
  }
}

}  // namespace
