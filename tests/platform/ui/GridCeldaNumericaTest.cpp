// FormatoCeldaNumerica: the limits, decimals, alignment and separators it gives a
// block of cells, seen through what the user may type and what the cells show.
#include <gtest/gtest.h>

#include "CeldaNumerica.h"
#include "Grid.h"
#include "GridPrueba.h"

namespace {

TEST(FormatoCeldaNumerica, LimitsDecimalsAlignmentAndSeparatorsOfTheBlock) {
  AplicacionPrueba();
  struct Caso {
    const char* nombre;
    int decimales, alineacion;
    bool negativos;
    QChar decimal, miles;
    double minimoNegativo;
    double valor;
    const char* texto;         // what the cell shows for valor
    const char* tecleado;      // a user's entry
    const char* queda;         // what the entry leaves ("" refused)
    Qt::Alignment alineada;
  };
  const Caso casos[] = {
      {"longitud", 2, 2, false, u'.', u',', MinimoCeldaNumerica, 12345.678, "12,345.68",
       "-1", "", Qt::AlignCenter},
      {"coma decimal", 2, 2, true, u',', u'.', MinimoCeldaNumerica, -1234.5, "-1.234,50",
       "-2,5", "-2,50", Qt::AlignCenter},
      {"resorte sin decimales", 0, 1, true, u'.', u',', MinimoCeldaNumerica, 2500000.4,
       "2,500,000", "-99999999", "-99,999,999", Qt::AlignRight},
      {"bajo el minimo", 2, 2, true, u'.', u',', MinimoCeldaNumerica, 0, "0.00", "-100000000",
       "", Qt::AlignCenter},
      {"sobre el maximo", 2, 2, false, u'.', u',', MinimoCeldaNumerica, 9999999999.99,
       "9,999,999,999.99", "10000000000", "", Qt::AlignCenter},
      {"minimo del catalogo", 2, 0, true, u'.', u',', -9999999999.99, 0, "0.00",
       "-9999999999.99", "-9,999,999,999.99", Qt::AlignLeft},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Grid grid;
    grid.FijarColumnas(4);
    grid.FijarFilas(2);
    FormatoCeldaNumerica(grid, 2, -1, 3, -1, c.decimales, c.alineacion, c.negativos, c.decimal,
                         c.miles, c.minimoNegativo);
    grid.FijarFilas(5);  // rows added later take the format too
    grid.FijarNumero(3, 5, c.valor);
    EXPECT_EQ(grid.Texto(3, 5), QString::fromUtf8(c.texto));
    EXPECT_EQ(grid.Formato(2, 4).alineacion & Qt::AlignHorizontal_Mask,
              c.alineada & Qt::AlignHorizontal_Mask);
    const auto queda = TextoEntrada(QString::fromUtf8(c.tecleado), grid.Formato(2, 1));
    EXPECT_EQ(queda.value_or(QString()), QString::fromUtf8(c.queda));
    EXPECT_EQ(grid.Formato(1, 1).tipo, TipoCelda::Texto);  // outside the block
    EXPECT_EQ(grid.Formato(4, 1).tipo, TipoCelda::Texto);
  }
}

}  // namespace
