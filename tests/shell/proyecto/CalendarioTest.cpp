// The date picker driven as a user drives it: the month shown and its day styles,
// moving to other months, the today button, accepting and cancelling.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "Calendario.h"
#include "CalendarioMes.h"
#include "ControlesQor.h"
#include "DesmontajePrueba.h"
#include "Sesion.h"
#include "VentanasPrueba.h"

namespace {

class CalendarioPrueba : public ::testing::Test {
 protected:
  void SetUp() override { AplicacionVentanas(); }

  // Opens the picker on `fecha` with today at `hoy`, as the project data dialog does.
  Calendario& Abrir(QDate fecha, QDate hoy) {
    sesion.FechaCalendario = fecha;
    sesion.DialogoAceptado = true;  // the picker clears it
    auto& c = Calendario::Unica().Instancia(sesion, hoy);
    c.show();
    return c;
  }

  void TearDown() override { Calendario::Unica().Descargar(); }

  // The styles of every day of the month shown, from day 1.
  static std::vector<int> Estilos(const CalendarioMes& cal) {
    std::vector<int> estilos;
    for (int d = 1; d <= cal.DiasDelMes(); ++d) estilos.push_back(cal.EstiloDia(d));
    return estilos;
  }

  // Styles a month should have: weekends 2, other days 3, today 1.
  static std::vector<int> Esperados(int ano, int mes, QDate hoy) {
    std::vector<int> estilos;
    for (int d = 1; d <= QDate(ano, mes, 1).daysInMonth(); ++d) {
      const QDate fecha(ano, mes, d);
      estilos.push_back(fecha == hoy ? 1 : fecha.dayOfWeek() >= 6 ? 2 : 3);
    }
    return estilos;
  }

  Sesion sesion;
};

TEST_F(CalendarioPrueba, AbreEnLaFechaDadaConLosEstilosDelMes) {
  struct Caso {
    QDate fecha, hoy;
  };
  const Caso casos[] = {
      {QDate(2024, 3, 15), QDate(2024, 3, 20)},  // today in the month shown
      {QDate(2024, 3, 15), QDate(2024, 5, 2)},   // today elsewhere: no style 1
      {QDate(2028, 2, 29), QDate(2024, 5, 2)},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.fecha.toString(Qt::ISODate).toStdString());
    Calendario& cal = Abrir(c.fecha, c.hoy);
    const CalendarioMes& mes = *cal.CSCalendar1();
    EXPECT_EQ(mes.Fecha(), c.fecha);
    EXPECT_EQ(mes.MesMostrado(), c.fecha.month());
    EXPECT_EQ(mes.AnoMostrado(), c.fecha.year());
    EXPECT_EQ(Estilos(mes), Esperados(c.fecha.year(), c.fecha.month(), c.hoy));
    EXPECT_FALSE(sesion.DialogoAceptado);
    Calendario::Unica().Descargar();
  }
}

TEST_F(CalendarioPrueba, RangoDeFechasSegunElAnoDeHoy) {
  struct Caso {
    QDate hoy, maxima;
  };
  const Caso casos[] = {
      {QDate(2024, 5, 10), QDate(2034, 12, 31)},
      {QDate(2025, 1, 1), QDate(2035, 12, 31)},
      {QDate(2034, 6, 1), QDate(2044, 12, 31)},
      {QDate(2035, 1, 1), QDate(2035, 12, 31)},
      {QDate(2035, 12, 31), QDate(2035, 12, 31)},
      {QDate(2040, 1, 5), QDate(2040, 1, 5)},  // never before today
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.hoy.toString(Qt::ISODate).toStdString());
    EXPECT_EQ(FechaMaximaCalendario(c.hoy), c.maxima);
    Calendario& cal = Abrir(QDate(2024, 1, 1), c.hoy);
    EXPECT_EQ(cal.CSCalendar1()->FechaMaxima(), c.maxima);
    EXPECT_EQ(cal.CSCalendar1()->FechaMinima(), QDate(2021, 1, 1));
    Calendario::Unica().Descargar();
  }
}

TEST_F(CalendarioPrueba, OtroMesSeColoreaYElMismoMesSoloMarcaHoy) {
  const QDate hoy(2024, 4, 9);
  Calendario& cal = Abrir(QDate(2024, 3, 15), hoy);
  CalendarioMes& mes = *cal.CSCalendar1();
  QTest::mouseClick(mes.findChild<QWidget*>("MesSiguiente"), Qt::LeftButton);
  EXPECT_EQ(mes.MesMostrado(), 4);
  EXPECT_EQ(mes.Fecha(), QDate(2024, 4, 15));
  EXPECT_EQ(Estilos(mes), Esperados(2024, 4, hoy));

  // A style set by hand survives a change within the month; today stays marked.
  mes.FijarEstiloDia(3, 2);
  QTest::mouseClick(mes.Dias(), Qt::LeftButton, {}, mes.RectDia(22).center());
  EXPECT_EQ(mes.Fecha(), QDate(2024, 4, 22));
  EXPECT_EQ(mes.EstiloDia(3), 2);
  EXPECT_EQ(mes.EstiloDia(9), 1);
}

TEST_F(CalendarioPrueba, BotonHoyMuestraHoyYAmpliaElRango) {
  const QDate hoy(2026, 7, 4);
  Calendario& cal = Abrir(QDate(2022, 1, 10), hoy);
  QTest::mouseClick(cal.Fecha(), Qt::LeftButton);
  const CalendarioMes& mes = *cal.CSCalendar1();
  EXPECT_EQ(mes.Fecha(), hoy);
  EXPECT_EQ(mes.FechaMinima(), QDate(2000, 1, 1));
  EXPECT_EQ(mes.FechaMaxima(), QDate(2030, 12, 31));
  EXPECT_EQ(Estilos(mes), Esperados(2026, 7, hoy));
  EXPECT_EQ(sesion.FechaCalendario, hoy);

  QTest::mouseClick(cal.Command1(), Qt::LeftButton);  // cancel after today
  EXPECT_FALSE(sesion.DialogoAceptado);
  EXPECT_EQ(sesion.FechaCalendario, hoy);
}

TEST_F(CalendarioPrueba, AceptarDevuelveElDiaElegidoTalCual) {
  struct Caso {
    QDate abre, hoy;
    int dia;
    QDate devuelta;
  };
  const Caso casos[] = {
      {QDate(2024, 3, 15), QDate(2024, 3, 20), 3, QDate(2024, 3, 3)},
      {QDate(2030, 1, 15), QDate(2024, 3, 20), 15, QDate(2030, 1, 15)},  // not 1930
      {QDate(2034, 12, 1), QDate(2026, 3, 20), 31, QDate(2034, 12, 31)},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.devuelta.toString(Qt::ISODate).toStdString());
    Calendario& cal = Abrir(c.abre, c.hoy);
    CalendarioMes& mes = *cal.CSCalendar1();
    QTest::mouseClick(mes.Dias(), Qt::LeftButton, {}, mes.RectDia(c.dia).center());
    QTest::mouseClick(cal.Command2(), Qt::LeftButton);
    EXPECT_TRUE(sesion.DialogoAceptado);
    EXPECT_EQ(sesion.FechaCalendario, c.devuelta);
    EXPECT_TRUE(cal.isHidden());
    Calendario::Unica().Descargar();
  }
}

TEST_F(CalendarioPrueba, DobleClicAceptaEseDia) {
  Calendario& cal = Abrir(QDate(2024, 3, 15), QDate(2024, 3, 20));
  CalendarioMes& mes = *cal.CSCalendar1();
  QTest::mouseDClick(mes.Dias(), Qt::LeftButton, {}, mes.RectDia(8).center());
  EXPECT_TRUE(sesion.DialogoAceptado);
  EXPECT_EQ(sesion.FechaCalendario, QDate(2024, 3, 8));
}

TEST_F(CalendarioPrueba, CerrarLaVentanaEsCancelar) {
  Calendario& cal = Abrir(QDate(2024, 3, 15), QDate(2024, 3, 20));
  QTest::mouseClick(cal.CSCalendar1()->Dias(), Qt::LeftButton, {},
                    cal.CSCalendar1()->RectDia(2).center());
  cal.close();
  EXPECT_FALSE(sesion.DialogoAceptado);
  EXPECT_EQ(sesion.FechaCalendario, QDate(2024, 3, 15));
}

TEST_F(CalendarioPrueba, TextosDeLaVentana) {
  Calendario& cal = Abrir(QDate(2024, 3, 15), QDate(2024, 3, 20));
  EXPECT_EQ(cal.windowTitle(), "Calendario de Fechas");
  EXPECT_EQ(cal.Fecha()->text(), "Fijar la Fecha Actual");
  EXPECT_EQ(CalendarioMes::NombresDia().join(' '), "Dom Lun Mar Mié Jue Vie Sáb");
  EXPECT_EQ(CalendarioMes::NombresMes().join(' '),
            "Enero Febrero Marzo Abril Mayo Junio Julio Agosto Septiembre Octubre Noviembre "
            "Diciembre");
}

// Deleted while it is up with the focus in each kind of control it has: what the
// control reports as the focus leaves it reaches no window that is going.
TEST_F(CalendarioPrueba, DeletedWithTheFocusInsideItHearsNothingMore) {
  const QDate dia(2024, 5, 10);
  EXPECT_FALSE(DestruyaConElFocoEnCadaControl([&] { return &Abrir(dia, dia); }).isEmpty());
}

}  // namespace
