#pragma once
// The editor's own pictures for its picture buttons and sketch tools, drawn in
// line art at any size.
#include <QIcon>

enum class IconoEditor {
  Ninguno,
  ApoyoFijo, RodilloX, RodilloY, Empotramiento,
  CargaUniforme, CargasPuntuales, CargasParciales, CargaTriangular, CargaTrapezoidal,
  TriangularDerecha, TriangularIzquierda, TrapezoidalParcial,
  MarcarTodos, DesmarcarTodos,
  NumerarJuntas, ZoomIn, ZoomOut, ZoomExtents, Pan, Izquierda, Derecha, Arriba, Abajo,
};

QIcon IconoBoton(IconoEditor icono);
