/*
 * Writes a title into each beam button's tag and a text into its tooltip, from a fixed table. Each
 * button is found among the window's children by its object name.
 */
#include "InicializarToolTips.h"

#include <QWidget>

#include "ControlesQor.h"

namespace {

struct ToolTipBoton {
  const char* boton;
  const char* titulo;
  const char* texto;
};

// Each text keeps its trailing blank; two buttons share the title "Crear Viga".
constexpr ToolTipBoton ToolTips[] = {
    {"TxButton3", "Crear Viga", "Crear una nueva viga en el proyecto. "},
    {"TxButton19", "Editar Viga", "Editar la viga seleccionada. "},
    {"TxButton20", "Crear Viga", "Crear Viga a partir de la seleccionada. "},
    {"TxButton21", "Renombrar Viga", "Renombrar la viga seleccionada. "},
    {"TxButton22", "Eliminar Viga", "Eliminar la viga seleccionada. "},
    {"TxButton15", "Exportar Resultados", "Exportar Resultados del Análisis y Diseño. "},
    {"QorButton1", "Exportar a Marbelo", " Exportar las vigas al programa\nMarbelo 8.0 "},
};

}  // namespace

void InicializarToolTips(QWidget& divuzProyecto) {
  for (const ToolTipBoton& t : ToolTips) {
    auto* boton = divuzProyecto.findChild<QWidget*>(t.boton);
    // A name with no such child is skipped, leaving the other buttons set.
    if (!boton) continue;
    FijeTag(boton, t.titulo);
    // The tag is written before the tooltip.
    boton->setToolTip(QString::fromUtf8(t.texto));
  }
}
