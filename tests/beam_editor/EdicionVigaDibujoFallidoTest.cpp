// An edit whose redraw fails is still an edit: whatever path changed the beam, it
// is marked modified before the sketch is redrawn, so a sketch that cannot be drawn
// (its failure shown in the error box) never hides an edit from the closing question.
#include <functional>

#include "Comandos.h"
#include "ControlesQor.h"
#include "EdicionPrueba.h"

namespace {

// The editor's dialogs, which also note whether the beam was already marked when a
// redraw showed its failure (and answer that box themselves).
class DialogosTestigo : public DialogosGuion {
 public:
  std::function<bool()> marcada;
  std::vector<bool> alFallar;

  int16_t MostrarMensaje(const PeticionMensaje& peticion) override {
    if (!peticion.titulo.startsWith("Error Número: ")) return DialogosGuion::MostrarMensaje(peticion);
    alFallar.push_back(marcada && marcada());
    return RespuestaAceptar;
  }
};

using EdicionVigaDibujoFallido = EdicionPrueba;

struct CasoEdicion {
  const char* nombre;
  int viga, pagina;
  std::function<void(VigaDatos&, DialogosGuion&)> editar;
};

TEST_F(EdicionVigaDibujoFallido, EveryEditPathMarksTheBeamBeforeItsRedraw) {
  // Beams: 1 "V-1 AZOTEA" (5 spans, six restrained joints), 2 "V-2 ENTREPISO"
  // (3 spans), 4 "V-4 CUMBRERA" (joint 2 displaced), 5 a steel beam.
  const CasoEdicion casos[] = {
      {"span length typed", 2, 1,
       [](VigaDatos& e, DialogosGuion&) { Teclee(*e.Spread(Spread2), 1, 2, "7.5"); }},
      {"axis renamed", 2, 1,
       [](VigaDatos& e, DialogosGuion&) { Teclee(*e.Spread(Spread1), 1, 2, "Eje b"); }},
      {"joint displaced", 4, 2,
       [](VigaDatos& e, DialogosGuion&) { Teclee(*e.Spread(Spread3), 2, 1, "0.5"); }},
      {"span lengths filled", 2, 1,
       [](VigaDatos& e, DialogosGuion& g) {
         g.ResponderEntrada("6");
         ClicEncabezado(*e.Spread(Spread2), 1);
       }},
      {"restrained joints counted", 2, 3,
       [](VigaDatos& e, DialogosGuion&) { Campo(e.Long(Long3), "1"); }},
      {"support button", 1, 3,
       [](VigaDatos& e, DialogosGuion&) {
         Clic(*e.Spread(Spread4), 1, 3);
         QTest::mouseClick(e.Boton("ButtonP4"), Qt::LeftButton);
       }},
      {"material", 2, 1,
       [](VigaDatos& e, DialogosGuion&) {
         QTest::mouseClick(e.Option(2), Qt::LeftButton, {}, QPoint(8, e.Option(2)->height() / 2));
       }},
      {"every load deleted", 2, 7,
       [](VigaDatos& e, DialogosGuion& g) {
         g.ResponderMensaje(RespuestaSi);
         QTest::mouseClick(e.Boton("ButtonE"), Qt::LeftButton);
       }},
      {"span load accepted", 2, 7,
       [](VigaDatos& e, DialogosGuion&) {
         e.Spread(Spread10)->FijarTexto(1, 2, "1");
         AlAbrirse<DialogoCarga>(AcepteCargaMultiple);
         QTest::mouseClick(e.Boton("TxButton25"), Qt::LeftButton);
       }},
      {"section captured", 5, 6,
       [](VigaDatos& e, DialogosGuion&) { QTest::mouseClick(e.Boton("TxButton5"), Qt::LeftButton); }},
  };
  sesion.Comandos.Asignar(ComandoSelectorPerfiles, [](ContextoComando& c) {
    c.sesion.Viga.B1[1] = 78.1;
    c.sesion.DialogoAceptado = true;
  });
  for (const CasoEdicion& c : casos) {
    SCOPED_TRACE(c.nombre);
    VigaDatos& e = Abra(c.viga, c.pagina);
    ASSERT_FALSE(e.VigaModificada);
    DialogosTestigo testigo;
    testigo.marcada = [&e] { return e.VigaModificada; };
    sesion.Dialogos = &testigo;
    // Drawn this far off, no coordinate fits the picture: every redraw fails.
    sesion.Vista.PanVistaX = 1e12;
    c.editar(e, testigo);
    QApplication::processEvents();
    sesion.Vista.PanVistaX = 0;
    ASSERT_FALSE(testigo.alFallar.empty()) << "the redraw did not fail";
    EXPECT_EQ(testigo.alFallar, std::vector<bool>(testigo.alFallar.size(), true))
        << "a redraw failed before the edit was marked";
    EXPECT_TRUE(e.VigaModificada);

    testigo.ResponderMensaje(RespuestaNo);
    const size_t llamadas = testigo.Llamadas().size();
    QTest::mouseClick(e.Boton("TxButton2"), Qt::LeftButton);
    ASSERT_EQ(testigo.Llamadas().size(), llamadas + 1) << "closing asks nothing";
    EXPECT_EQ(testigo.Llamadas().back().mensaje.titulo, "Datos Generales de la Viga");
    EXPECT_TRUE(testigo.Errores().isEmpty()) << testigo.Errores().join("; ").toStdString();
    EXPECT_EQ(testigo.Pendientes(), 0);
    sesion.Dialogos = &guion;
    VigaDatos::Unica().Descargar();
  }
}

}  // namespace
