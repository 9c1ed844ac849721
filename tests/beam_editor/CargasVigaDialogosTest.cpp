// The eight span-load dialogs on a five-span beam in memory: what they show, what
// OK writes into the marked spans (and nowhere else), and what they refuse.
#include <QGridLayout>
#include <type_traits>

#include "Colores.h"
#include "ControlesQor.h"
#include "ControlesQorNumero.h"
#include "DialogosCarga.h"
#include "EditorPrueba.h"
#include "OperacionesModelo.h"
#include "QorToolTip.h"

namespace {

// Every span carries loads of every kind, each value telling span, load and field
// apart; positions in whole centimetres, as the grid shows them.
ModeloViga ModeloCargado() {
  ModeloViga m;
  m.NombreVigaActual = "V-PRUEBA";
  m.NT = 5;
  DimensionarModelo(m);
  for (size_t i = 1; i <= 5; ++i) {
    const int n = int(i);
    m.LT[i] = 2.5 + n;
    m.W1[i] = -100 * n;
    m.Gravedad[i] = uint8_t(n % 2);
    m.W4[i] = 40 * n;
    m.W5[i] = 50 * n;
    m.la5[i] = n / 10.0;
    m.CantW2[i] = int16_t(n % 3 + 1);
    m.CantW3[i] = int16_t(n % 2 + 1);
    m.CantW6[i] = m.CantW7[i] = m.CantW8[i] = int16_t(n % 4 + 1);
    for (int k = 1; k <= 10; ++k) {
      m.P[i][size_t(k)] = 1000 * n + k;
      m.Lp[i][size_t(k)] = (25 * k + 100 * n) / 100.0;
      m.W3_[i][size_t(k)] = 3000 * n + k;
      m.La3_[i][size_t(k)] = 0.5 * k;
      m.Lb3_[i][size_t(k)] = (50 * k + 25 * n) / 100.0;
    }
    for (size_t k = 1; k <= 5; ++k) {
      m.W6_[i][k] = 6000 * n + int(k);
      m.W7_[i][k] = 7000 * n + int(k);
      m.WIzq8_[i][k] = 8000 * n + int(k);
      m.WDer8_[i][k] = -8000 * n - int(k);
      m.La6_[i][k] = m.La7_[i][k] = m.La8_[i][k] = double(k) / 10.0;
      m.Lb6_[i][k] = m.Lb7_[i][k] = m.Lb8_[i][k] = double(20 * int(k) + n) / 100.0;
    }
  }
  return m;
}

// Slots 1 to n of span `desde` copied to span `hacia`, in each of the arrays.
template <class... Arreglos>
void CopieSlots(size_t hacia, size_t desde, int n, Arreglos&... a) {
  for (size_t k = 1; k <= size_t(n); ++k) ((a[hacia][k] = a[desde][k]), ...);
}

// What OK with unchanged fields should leave: every marked span given the first
// marked span's loads of the kind (its count and the slots up to it), everything
// else as it was.
ModeloViga CopiaCarga(ModeloViga m, TipoCarga tipo, int desde, std::initializer_list<int> hacia) {
  for (int i : hacia) {
    const size_t a = size_t(i), d = size_t(desde);
    switch (tipo) {
      case CargaUniforme: m.W1[a] = m.W1[d]; m.Gravedad[a] = m.Gravedad[d]; break;
      case CargaPuntual: m.CantW2[a] = m.CantW2[d]; CopieSlots(a, d, m.CantW2[d], m.P, m.Lp); break;
      case CargaUniformeParcial:
        m.CantW3[a] = m.CantW3[d];
        CopieSlots(a, d, m.CantW3[d], m.W3_, m.La3_, m.Lb3_);
        break;
      case CargaTriangular: m.W4[a] = m.W4[d]; break;
      case CargaTrapezoidal: m.W5[a] = m.W5[d]; m.la5[a] = m.la5[d]; break;
      case CargaTriangularDerecha:
        m.CantW6[a] = m.CantW6[d];
        CopieSlots(a, d, m.CantW6[d], m.W6_, m.La6_, m.Lb6_);
        break;
      case CargaTriangularIzquierda:
        m.CantW7[a] = m.CantW7[d];
        CopieSlots(a, d, m.CantW7[d], m.W7_, m.La7_, m.Lb7_);
        break;
      case CargaTrapezoidalParcial:
        m.CantW8[a] = m.CantW8[d];
        CopieSlots(a, d, m.CantW8[d], m.WIzq8_, m.WDer8_, m.La8_, m.Lb8_);
        break;
    }
  }
  return m;
}

constexpr TipoCarga kTipos[] = {CargaUniforme,          CargaPuntual,
                                CargaUniformeParcial,   CargaTriangular,
                                CargaTrapezoidal,       CargaTriangularDerecha,
                                CargaTriangularIzquierda, CargaTrapezoidalParcial};

class CargasVigaDialogos : public ProyectoTemporal {
 protected:
  void SetUp() override {
    ProyectoTemporal::SetUp();
    sesion.Viga = ModeloCargado();
  }

  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ProyectoTemporal::TearDown();
  }

  // Opens the dialog of `tipo` for the marked spans and runs `accion` on it; the
  // action ends it (a dialog left open fails the test and is cancelled).
  template <class D = DialogoCarga>
  bool Abra(TipoCarga tipo, std::vector<int16_t> marcados,
            std::type_identity_t<std::function<void(D*)>> accion) {
    sesion.TramoSeleccionado = std::move(marcados);
    AlAbrirse<D>([accion](D* d) {
      EXPECT_TRUE(QTest::qWaitForWindowActive(d));
      accion(d);
      if (d->isVisible()) {
        ADD_FAILURE() << "the dialog was left open";
        d->TxButton9_Click();
      }
    });
    return MostrarDialogoCarga(sesion, tipo, nullptr);
  }

  // Spans 2 and 4 of five.
  static std::vector<int16_t> Dos4() { return {0, 0, 1, 0, 1, 0}; }

  static void Teclee(Grid* g, int columna, int fila, const QString& texto) {
    g->setFocus(Qt::OtherFocusReason);
    g->FijarCeldaActiva(columna, fila);
    QTest::keyClick(g, Qt::Key_F2);
    QWidget* editor = Teclado(g);
    ASSERT_NE(editor, g) << "no cell editor";
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, texto);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
  }

  static void Escriba(QorNumero* campo, const QString& texto) {
    campo->setFocus(Qt::OtherFocusReason);
    campo->selectAll();
    QTest::keyClicks(campo, texto);
  }

  const LlamadaDialogo* UltimoMensaje() const {
    return guion.Llamadas().empty() ? nullptr : &guion.Llamadas().back();
  }
};

TEST_F(CargasVigaDialogos, EachDialogShowsItsTitlesCaptionsHeadersAndTooltips) {
  struct Caso {
    TipoCarga tipo;
    const char* titulo;
    const char* marco;
    const char* rotulo;
    QStringList encabezados;  // row 1 | row 2 of each column, for the grids
  };
  const Caso casos[] = {
      {CargaUniforme, "Carga Uniforme", "Carga Uniforme (kgf/ml)", "Carga W =", {}},
      {CargaPuntual, "Cargas Puntuales", "Cargas Puntuales", "Cantidad de Puntuales =",
       {"Puntual (Kgf)|", "Lp (m)|"}},
      {CargaUniformeParcial, "Cargas Parciales Uniformes", "Parciales Uniformes",
       "Cantidad de Parciales =", {"W|(Kgf)", "La|(m)", "Lb|(m)"}},
      {CargaTriangular, "Carga Triangular", "Carga Triangular (kgf/m)", "Carga Triangular =", {}},
      {CargaTrapezoidal, "Carga Trapezoidal Tipo 1", "Carga Trapezoidal1 (kgf/m)",
       "Carga Trapezoidal =", {}},
      {CargaTriangularDerecha, "Triangulares Derechas", "Triangular Derecha",
       "Cantidad de Cargas =", {"W|(Kgf)", "La|(m)", "Lb|(m)"}},
      {CargaTriangularIzquierda, "Cargas Triangulares Izquierdas", "Triangular Izquierda",
       "Cantidad de Cargas =", {"W |(Kgf)", "La|(m)", "Lb|(m)"}},
      {CargaTrapezoidalParcial, "Cargas Trapezoidales", "Trapezoidal  Tipo 2 (kgf/m)",
       "Cantidad de Cargas =", {"W (izquierda)|(Kgf)", "W (derecha)|(Kgf)", "La|(m)", "Lb|(m)"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.titulo);
    Abra(c.tipo, Dos4(), [&](DialogoCarga* d) {
      EXPECT_EQ(d->windowTitle(), QString::fromUtf8(c.titulo));
      EXPECT_EQ(d->Carga1()->Caption(), QString::fromUtf8(c.marco));
      EXPECT_EQ(d->Tip1()->RegistroDe(d->TxButton1())->texto, " Aceptar ");
      EXPECT_EQ(d->Tip1()->RegistroDe(d->TxButton9())->texto, " Cancelar ");
      if (auto* m = qobject_cast<DialogoCargaMultiple*>(d)) {
        EXPECT_EQ(m->Car()->text(), QString::fromUtf8(c.rotulo));
        Grid* g = m->Spread1();
        EXPECT_EQ(g->TextoEncabezado(0, 1), "No");
        ASSERT_EQ(g->Columnas(), c.encabezados.size());
        EXPECT_EQ(g->FilasEncabezado(), c.encabezados[0].endsWith('|') ? 1 : 2);
        for (int col = 1; col <= g->Columnas(); ++col) {
          const QStringList partes = c.encabezados[col - 1].split('|');
          EXPECT_EQ(g->TextoEncabezado(col, 1), QString::fromUtf8(partes[0].toUtf8()));
          if (g->FilasEncabezado() == 2) {
            EXPECT_EQ(g->TextoEncabezado(col, 2), partes[1]);
          }
        }
      } else {
        auto* s = qobject_cast<DialogoCargaSimple*>(d);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->QorLabel1()->text(), QString::fromUtf8(c.rotulo));
        EXPECT_EQ(s->Option1() != nullptr, c.tipo == CargaUniforme);
        EXPECT_EQ(s->Double1() != nullptr, c.tipo == CargaTrapezoidal);
        if (s->Option1()) {
          EXPECT_EQ(s->Option1()->text(), "Carga es de Gravedad");
          EXPECT_EQ(s->Option2()->text(), "Perpendicular al Tramo");
        }
      }
      d->TxButton9_Click();
    });
  }
}

// OK with the prefilled fields gives span 4 span 2's loads of the kind; every other
// span and every other kind stays as it was (whole models compared).
TEST_F(CargasVigaDialogos, OkGivesEveryMarkedSpanTheFirstMarkedSpansLoadsAndNothingElse) {
  const ModeloViga antes = ModeloCargado();
  for (TipoCarga tipo : kTipos) {
    SCOPED_TRACE(int(tipo));
    sesion.Viga = antes;
    sesion.CargaAceptada = false;
    const bool aceptada = Abra(tipo, Dos4(), [&](DialogoCarga* d) {
      if (auto* m = qobject_cast<DialogoCargaMultiple*>(d)) {
        const int cuenta = m->Forma().carga.tipo == CargaPuntual ? antes.CantW2[2]
                           : tipo == CargaUniformeParcial        ? antes.CantW3[2]
                                                                 : antes.CantW6[2];
        EXPECT_EQ(m->Long1()->Valor(), QString::number(cuenta));
        EXPECT_EQ(m->Spread1()->Filas(), cuenta);
      }
      if (auto* s = qobject_cast<DialogoCargaSimple*>(d)) {
        EXPECT_EQ(s->Long1()->Numero(), double((antes.*s->Forma().magnitud)[2]));
      }
      d->TxButton1_Click();
    });
    EXPECT_TRUE(aceptada);
    EXPECT_TRUE(sesion.CargaAceptada);
    EXPECT_TRUE(sesion.Viga == CopiaCarga(antes, tipo, 2, {4}));
  }
}

// Cancel, Esc and the close box write nothing, whatever was typed, and leave
// CargaAceptada False.
TEST_F(CargasVigaDialogos, CancelEscAndTheCloseBoxWriteNothing) {
  const ModeloViga antes = sesion.Viga;
  const std::function<void(DialogoCarga*)> salidas[] = {
      [](DialogoCarga* d) { QTest::mouseClick(d->TxButton9(), Qt::LeftButton); },
      [](DialogoCarga* d) { QTest::keyClick(Teclado(d), Qt::Key_Escape); },
      [](DialogoCarga* d) { d->close(); },
  };
  for (TipoCarga tipo : {CargaUniforme, CargaUniformeParcial}) {
    for (const auto& salir : salidas) {
      sesion.CargaAceptada = true;
      EXPECT_FALSE(Abra(tipo, Dos4(), [&](DialogoCarga* d) {
        if (auto* m = qobject_cast<DialogoCargaMultiple*>(d)) {
          Escriba(m->Long1(), "4");
          QTest::keyClick(m->Long1(), Qt::Key_Return);
          Teclee(m->Spread1(), 1, 1, "777");
        } else {
          auto* s = qobject_cast<DialogoCargaSimple*>(d);
          Escriba(s->Long1(), "555");
          s->Option2()->click();
        }
        salir(d);
      }));
      EXPECT_FALSE(sesion.CargaAceptada);
      EXPECT_TRUE(sesion.Viga == antes);
    }
  }
}

// The cap on Enter (not in Carga08) and on OK; a count above it that reaches the grid
// by leaving the field; the message, its title, and what is stored.
TEST_F(CargasVigaDialogos, CountsAboveTheCapAreBroughtBackOnEnterOrOnOk) {
  struct Caso {
    TipoCarga tipo;
    const char* cuenta;
    bool conEnter;       // Enter, else a click into the grid
    bool avisoEnEnter;   // the message comes at Enter
    int filasTrasCampo;  // grid rows after leaving the field
    int tope;
  };
  const Caso casos[] = {
      {CargaUniformeParcial, "12", true, true, 10, 10},
      {CargaUniformeParcial, "12", false, false, 12, 10},
      {CargaTrapezoidalParcial, "7", true, false, 7, 5},
      {CargaPuntual, "11", true, true, 10, 10},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.cuenta);
    sesion.Viga = ModeloCargado();
    const QString aviso = QStringLiteral("Número Máximo de Cargas por Viga = %1    ").arg(c.tope);
    Abra<DialogoCargaMultiple>(c.tipo, Dos4(), [&](DialogoCargaMultiple* d) {
      Escriba(d->Long1(), c.cuenta);
      EXPECT_EQ(d->CampoModificado, 1);
      if (c.avisoEnEnter) guion.ResponderMensaje(RespuestaAceptar);
      if (c.conEnter) QTest::keyClick(d->Long1(), Qt::Key_Return);
      else QTest::mouseClick(d->Spread1()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
      QApplication::processEvents();
      EXPECT_TRUE(d->Spread1()->hasFocus());
      EXPECT_EQ(d->Spread1()->Filas(), c.filasTrasCampo);
      EXPECT_EQ(d->Long1()->Valor(), c.avisoEnEnter ? QString::number(c.tope) : c.cuenta);
      if (c.avisoEnEnter) {
        ASSERT_NE(UltimoMensaje(), nullptr);
        EXPECT_EQ(UltimoMensaje()->mensaje.texto, aviso);
      }
      // New rows hold 0 in every cell; the first rows keep span 2's loads.
      EXPECT_EQ(d->Spread1()->Numero(1, c.filasTrasCampo), 0);
      EXPECT_EQ(d->Spread1()->Numero(1, 1), CargasDelTramo(sesion.Viga, d->Forma(), 2)[0][0]);
      const size_t llamadas = guion.Llamadas().size();
      if (!c.avisoEnEnter) guion.ResponderMensaje(RespuestaAceptar);
      d->TxButton1_Click();
      if (!c.avisoEnEnter) {
        ASSERT_EQ(guion.Llamadas().size(), llamadas + 1);
        EXPECT_EQ(UltimoMensaje()->mensaje.texto, aviso);
        EXPECT_EQ(UltimoMensaje()->mensaje.titulo, "Cargas en Divuz");
        EXPECT_EQ(UltimoMensaje()->mensaje.icono, IconoMensaje::Exclamacion);
      }
    });
    const FilasCarga filas = CargasDelTramo(sesion.Viga, FormaMultiple(c.tipo), 4);
    EXPECT_EQ(filas.size(), size_t(c.tope));
    EXPECT_EQ(filas, CargasDelTramo(sesion.Viga, FormaMultiple(c.tipo), 2));
  }
}

// Raising 2 to 4 adds rows of zeros; an emptied cell is stored as 0; positions are
// stored as entered, even outside the span or before their start.
TEST_F(CargasVigaDialogos, GridCellsReachTheModelAsEntered) {
  sesion.Viga.CantW3[1] = 2;  // span 1: 2 loads
  EXPECT_TRUE(Abra<DialogoCargaMultiple>(CargaUniformeParcial, {0, 1, 0, 1, 0, 0},
                                         [&](DialogoCargaMultiple* d) {
    Grid* g = d->Spread1();
    ASSERT_EQ(g->Filas(), 2);
    Escriba(d->Long1(), "4");
    QTest::keyClick(d->Long1(), Qt::Key_Return);
    ASSERT_EQ(g->Filas(), 4);
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(g->Numero(c, 3), 0.0) << c;
    g->FijarTexto(1, 1, "");
    Teclee(g, 1, 2, "2");
    Teclee(g, 1, 3, "4");
    Teclee(g, 2, 4, "3.00");
    Teclee(g, 3, 4, "1.00");
    Teclee(g, 1, 4, "-250");
    d->TxButton1_Click();
  }));
  const ModeloViga& m = sesion.Viga;
  for (size_t i : {1u, 3u}) {
    SCOPED_TRACE(i);
    ASSERT_EQ(m.CantW3[i], 4);
    EXPECT_EQ(m.W3_[i][1], 0);
    EXPECT_EQ(m.W3_[i][2], 2);
    EXPECT_EQ(m.W3_[i][3], 4);
    EXPECT_EQ(m.W3_[i][4], -250);
    EXPECT_EQ(m.La3_[i][2], ModeloCargado().La3_[1][2]);
    EXPECT_EQ(m.La3_[i][3], 0);
    EXPECT_DOUBLE_EQ(m.La3_[i][4], 3.0);
    EXPECT_DOUBLE_EQ(m.Lb3_[i][4], 1.0);
  }
}

TEST(CargasVigaMagnitudes, AHalfGoesToTheEvenNeighbourWithinThirtyTwoBits) {
  const std::pair<double, std::optional<int32_t>> casos[] = {
      {2.5, 2},   {3.5, 4},   {-2.5, -2}, {40000.4, 40000}, {2147483647.4, 2147483647},
      {2147483647.5, std::nullopt}, {-2147483648.5, -2147483648}, {-2147483649.0, std::nullopt},
      {std::nan(""), std::nullopt},
  };
  for (const auto& [valor, entera] : casos) EXPECT_EQ(MagnitudEntera(valor), entera) << valor;
}

// Count 0: the marked spans lose their loads of the kind; slots beyond the count
// keep their values, unread.
TEST_F(CargasVigaDialogos, CountZeroTakesTheKindOffTheMarkedSpans) {
  const ModeloViga antes = sesion.Viga;
  EXPECT_TRUE(Abra<DialogoCargaMultiple>(CargaTriangularIzquierda, Dos4(), [&](DialogoCargaMultiple* d) {
    Escriba(d->Long1(), "0");
    QTest::keyClick(d->Long1(), Qt::Key_Return);
    EXPECT_EQ(d->Spread1()->Filas(), 0);
    d->TxButton1_Click();
  }));
  ModeloViga esperado = antes;
  esperado.CantW7[2] = esperado.CantW7[4] = 0;
  EXPECT_TRUE(sesion.Viga == esperado);
}

// A magnitude whose whole number lies beyond 32 bits is refused at its cell or field,
// the dialog stays open, nothing is written; corrected, it is stored.
TEST_F(CargasVigaDialogos, AMagnitudeBeyondThirtyTwoBitsIsRefusedAndNothingIsWritten) {
  const ModeloViga antes = sesion.Viga;
  EXPECT_TRUE(Abra<DialogoCargaMultiple>(CargaTrapezoidalParcial, Dos4(), [&](DialogoCargaMultiple* d) {
    Grid* g = d->Spread1();
    Teclee(g, 1, 1, "1000");
    Teclee(g, 2, 2, "2147483648");
    guion.ResponderMensaje(RespuestaAceptar);
    d->TxButton1_Click();
    EXPECT_TRUE(d->isVisible());
    ASSERT_NE(UltimoMensaje(), nullptr);
    EXPECT_EQ(UltimoMensaje()->mensaje.texto,
              "La Carga de la Fila 2, Columna \"W (derecha)\" debe estar entre -2147483648 y "
              "2147483647    ");
    EXPECT_EQ(UltimoMensaje()->mensaje.titulo, "Cargas Trapezoidales");
    EXPECT_EQ(g->ColumnaActiva(), 2);
    EXPECT_EQ(g->FilaActiva(), 2);
    EXPECT_FALSE(sesion.CargaAceptada);
    EXPECT_TRUE(sesion.Viga == antes);
    Teclee(g, 2, 2, "2147483647");
    d->TxButton1_Click();
  }));
  EXPECT_EQ(sesion.Viga.WIzq8_[4][1], 1000);
  EXPECT_EQ(sesion.Viga.WDer8_[4][2], 2147483647);

  sesion.Viga = antes;
  EXPECT_TRUE(Abra<DialogoCargaSimple>(CargaTriangular, Dos4(), [&](DialogoCargaSimple* d) {
    Escriba(d->Long1(), "-2147483649");
    guion.ResponderMensaje(RespuestaAceptar);
    d->TxButton1_Click();
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(UltimoMensaje()->mensaje.texto,
              "La Carga Triangular debe estar entre -2147483648 y 2147483647    ");
    EXPECT_TRUE(d->Long1()->hasFocus());
    EXPECT_TRUE(sesion.Viga == antes);
    Escriba(d->Long1(), "40000");
    d->TxButton1_Click();
  }));
  EXPECT_EQ(sesion.Viga.W4[2], 40000);
  EXPECT_EQ(sesion.Viga.W4[4], 40000);
}

// A place typed beyond the shortest marked span (spans 2 and 4: 4.5 and 6.5 m) is
// refused at its cell or field naming that span; the dialog stays open and nothing
// is written. The span's own end is a place on it.
TEST_F(CargasVigaDialogos, APlaceOutsideTheMarkedSpansIsRefusedAtItsField) {
  struct Caso {
    TipoCarga tipo;
    int columna, fila;  // column 0: the ramp field
    const char* escrito;
    const char* mensaje;  // empty: written
  };
  const Caso casos[] = {
      {CargaPuntual, 2, 1, "4.51",
       "La Posición de la Fila 1, Columna \"Lp (m)\" debe estar entre 0 y 4.5 m, la longitud del tramo 2    "},
      {CargaUniformeParcial, 3, 1, "99.5",
       "La Posición de la Fila 1, Columna \"Lb\" debe estar entre 0 y 4.5 m, la longitud del tramo 2    "},
      {CargaTrapezoidalParcial, 4, 1, "6.5",
       "La Posición de la Fila 1, Columna \"Lb\" debe estar entre 0 y 4.5 m, la longitud del tramo 2    "},
      {CargaTriangularDerecha, 2, 1, "9", "La Posición de la Fila 1, Columna \"La\""},
      {CargaTrapezoidal, 0, 0, "4.6", "La (m) debe estar entre 0 y 4.5 m, la longitud del tramo 2    "},
      {CargaPuntual, 2, 1, "4.5", ""},
      {CargaTrapezoidal, 0, 0, "4.5", ""},
  };
  const ModeloViga antes = sesion.Viga;
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.escrito) + " " + std::to_string(c.tipo));
    sesion.Viga = antes;
    const bool rechazo = *c.mensaje != '\0';
    auto compruebe = [&](QDialog* d, bool enCelda) {
      if (!rechazo) return;
      EXPECT_TRUE(d->isVisible());
      ASSERT_NE(UltimoMensaje(), nullptr);
      EXPECT_TRUE(UltimoMensaje()->mensaje.texto.startsWith(QString::fromUtf8(c.mensaje)))
          << UltimoMensaje()->mensaje.texto.toStdString();
      EXPECT_FALSE(sesion.CargaAceptada);
      EXPECT_TRUE(sesion.Viga == antes);
      if (enCelda) return;
      static_cast<DialogoCargaSimple*>(d)->TxButton9_Click();
    };
    if (c.columna == 0) {
      Abra<DialogoCargaSimple>(c.tipo, Dos4(), [&](DialogoCargaSimple* d) {
        Escriba(d->Long1(), "1200");
        Escriba(d->Double1(), c.escrito);
        if (rechazo) guion.ResponderMensaje(RespuestaAceptar);
        d->TxButton1_Click();
        compruebe(d, false);
      });
    } else {
      Abra<DialogoCargaMultiple>(c.tipo, Dos4(), [&](DialogoCargaMultiple* d) {
        Grid* g = d->Spread1();
        Teclee(g, c.columna, c.fila, c.escrito);
        if (rechazo) guion.ResponderMensaje(RespuestaAceptar);
        d->TxButton1_Click();
        compruebe(d, true);
        if (!rechazo) return;
        EXPECT_EQ(g->ColumnaActiva(), c.columna);
        EXPECT_EQ(g->FilaActiva(), c.fila);
        d->TxButton9_Click();
      });
    }
    if (!rechazo) {
      EXPECT_TRUE(sesion.CargaAceptada);
      const double escrito = QString(c.escrito).toDouble();
      for (size_t i : {2u, 4u})
        EXPECT_EQ(c.tipo == CargaPuntual ? sesion.Viga.Lp[i][1] : sesion.Viga.la5[i], escrito);
    }
  }
}

// Joint 3 displaced 10 m back, past joint 2: span 2 runs backwards, so no place is
// on it, and the refusal says why instead of bounds that run from 0 to below 0.
TEST_F(CargasVigaDialogos, APlaceOnASpanThatRunsBackwardsNamesTheSpanAndItsJoints) {
  ModeloViga& v = sesion.Viga;
  v.NumJuntasDesplazadas = 1;
  v.R3 = {0, 3};
  v.XX = {0, -10};
  v.YY = {0, 0};
  const ModeloViga antes = v;
  EXPECT_FALSE(Abra<DialogoCargaMultiple>(CargaPuntual, Dos4(), [&](DialogoCargaMultiple* d) {
    Teclee(d->Spread1(), 2, 1, "1");
    guion.ResponderMensaje(RespuestaAceptar);
    d->TxButton1_Click();
    ASSERT_NE(UltimoMensaje(), nullptr);
    EXPECT_EQ(UltimoMensaje()->mensaje.texto,
              "La Posición de la Fila 1, Columna \"Lp (m)\" no tiene lugar, porque el tramo 2 va hacia atrás: "
              "su junta 3 queda 5.5 m a la izquierda de su junta 2    ");
    d->TxButton9_Click();
  }));
  EXPECT_TRUE(sesion.Viga == antes);
}

TEST_F(CargasVigaDialogos, TheMagnitudeIsRedWhileNegative) {
  const QColor rojo(255, 0, 0), texto = ColorQt(0x80000008);
  sesion.Viga.W1[2] = -800;
  EXPECT_TRUE(Abra<DialogoCargaSimple>(CargaUniforme, Dos4(), [&](DialogoCargaSimple* d) {
    EXPECT_EQ(d->Long1()->Valor(), "-800");
    EXPECT_EQ(d->Long1()->ColorTexto(), rojo);
    Escriba(d->Long1(), "800");
    QTest::keyClick(d->Long1(), Qt::Key_Return);
    EXPECT_EQ(d->Long1()->ColorTexto(), texto);
    Escriba(d->Long1(), "-5");
    d->Option1()->setFocus();  // leaving the field colours it too
    QApplication::processEvents();
    EXPECT_EQ(d->Long1()->ColorTexto(), rojo);
    d->TxButton1_Click();
  }));
  EXPECT_EQ(sesion.Viga.W1[4], -5);
}

// Spans 1 and 3 marked, span 1 perpendicular and span 3 vertical: the dialog opens
// on span 1's direction and OK gives both the one chosen then.
TEST_F(CargasVigaDialogos, TheUniformLoadsDirectionGoesToEveryMarkedSpan) {
  sesion.Viga.Gravedad[1] = 1;
  sesion.Viga.Gravedad[3] = 0;
  EXPECT_TRUE(Abra<DialogoCargaSimple>(CargaUniforme, {0, 1, 0, 1, 0, 0}, [&](DialogoCargaSimple* d) {
    EXPECT_TRUE(d->Option2()->Valor());
    QTest::mouseClick(d->Option1(), Qt::LeftButton);
    d->TxButton1_Click();
  }));
  EXPECT_EQ(sesion.Viga.Gravedad[1], 0);
  EXPECT_EQ(sesion.Viga.Gravedad[3], 0);
  EXPECT_EQ(sesion.Viga.Gravedad[5], 1);
}

// Enter in Carga05's magnitude moves to the ramp length, which is stored as
// entered, longer than half the span or not.
TEST_F(CargasVigaDialogos, TheTrapezoidsRampFollowsItsMagnitude) {
  EXPECT_TRUE(Abra<DialogoCargaSimple>(CargaTrapezoidal, Dos4(), [&](DialogoCargaSimple* d) {
    Escriba(d->Long1(), "1200");
    QTest::keyClick(d->Long1(), Qt::Key_Return);
    EXPECT_TRUE(d->Double1()->hasFocus());
    d->Double1()->selectAll();
    QTest::keyClicks(d->Double1(), "3");
    d->TxButton1_Click();
  }));
  for (size_t i : {2u, 4u}) {
    EXPECT_EQ(sesion.Viga.W5[i], 1200);
    EXPECT_DOUBLE_EQ(sesion.Viga.la5[i], 3.0);
  }
}

// An opener that marks no span: nothing prefilled, OK writes nothing but accepts.
TEST_F(CargasVigaDialogos, WithNoSpanMarkedOkWritesNothing) {
  const ModeloViga antes = sesion.Viga;
  EXPECT_TRUE(Abra<DialogoCargaMultiple>(CargaPuntual, {0, 0, 0, 0, 0, 0}, [&](DialogoCargaMultiple* d) {
    EXPECT_EQ(d->Long1()->Valor(), "0");
    EXPECT_EQ(d->Spread1()->Filas(), 0);
    d->TxButton1_Click();
  }));
  EXPECT_TRUE(sesion.Viga == antes);
}

}  // namespace
