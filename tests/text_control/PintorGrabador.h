#pragma once
// A painter that draws nothing and keeps every call made to it: which painter, for
// which look, with which state or side, on a target of which size, and what the
// control told it. Put it in a control with qormtext::FijePintor().
#include <QSize>
#include <string>
#include <vector>

#include "PintorQorMText.h"

struct LlamadaPintor {
  std::string metodo;  // "DibujeBorde", "DibujeUp", "DibujeFondoPush", ...
  int argumento = -1;  // the state or side, -1 for a painter that takes none
  QSize tamano;        // size of the image painted
  qormtext::EntornoPintor entorno;
};

class PintorGrabador : public qormtext::PintorQorMText {
 public:
  std::vector<LlamadaPintor> llamadas;
  // What DibujeBorde hands back to the control.
  qormtext::ResultadoBorde resultadoBorde;

  // The calls as "Metodo" or "Metodo(argumento)", in order.
  std::vector<std::string> Resumen() const {
    std::vector<std::string> resumen;
    for (const LlamadaPintor& l : llamadas)
      resumen.push_back(l.argumento < 0 ? l.metodo : l.metodo + "(" + std::to_string(l.argumento) + ")");
    return resumen;
  }

  // The last call to `metodo`, or null.
  const LlamadaPintor* Ultima(const std::string& metodo) const {
    for (auto it = llamadas.rbegin(); it != llamadas.rend(); ++it)
      if (it->metodo == metodo) return &*it;
    return nullptr;
  }

  qormtext::ResultadoBorde DibujeBorde(const qormtext::EntornoPintor& e, QImage& i) override {
    Anote("DibujeBorde", e, i);
    return resultadoBorde;
  }
  void DibujeBordeOver(const qormtext::EntornoPintor& e, QImage& i) override { Anote("DibujeBordeOver", e, i); }
  void DibujeUp(const qormtext::EntornoPintor& e, QImage& i, uint8_t estado) override {
    Anote("DibujeUp", e, i, estado);
  }
  void DibujeDown(const qormtext::EntornoPintor& e, QImage& i, uint8_t estado) override {
    Anote("DibujeDown", e, i, estado);
  }
  void DibujeFondo(const qormtext::EntornoPintor& e, QImage& i) override { Anote("DibujeFondo", e, i); }
  void DibujeBarra(const qormtext::EntornoPintor& e, QImage& i, uint8_t estado) override {
    Anote("DibujeBarra", e, i, estado);
  }
  void DibujeFondoPush(const qormtext::EntornoPintor& e, QImage& i, uint8_t lado) override {
    Anote("DibujeFondoPush", e, i, lado);
  }

 private:
  void Anote(const char* metodo, const qormtext::EntornoPintor& e, const QImage& i, int argumento = -1) {
    llamadas.push_back({metodo, argumento, i.size(), e});
  }
};
