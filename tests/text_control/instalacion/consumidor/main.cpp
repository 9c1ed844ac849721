// A host built against the installed package alone: it includes every header the
// package offers and uses something of each.
#include <BolsaPropiedades.h>
#include <ImagenesXP.h>
#include <PaginasQorMText.h>
#include <PintorQorMText.h>
#include <QorMText.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <cstdio>

namespace {

// A host's own painter: counts the frames it is asked to draw.
struct PintorAnfitrion : qormtext::PintorQorMText {
  int bordes = 0;
  qormtext::ResultadoBorde DibujeBorde(const qormtext::EntornoPintor&, QImage&) override {
    ++bordes;
    return {};
  }
  void DibujeUp(const qormtext::EntornoPintor&, QImage&, uint8_t) override {}
  void DibujeDown(const qormtext::EntornoPintor&, QImage&, uint8_t) override {}
  void DibujeFondo(const qormtext::EntornoPintor&, QImage&) override {}
  void DibujeBarra(const qormtext::EntornoPintor&, QImage&, uint8_t) override {}
  void DibujeFondoPush(const qormtext::EntornoPintor&, QImage&, uint8_t) override {}
};

bool Falle(const char* que) {
  std::printf("falla: %s\n", que);
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QorMText control;
  control.resize(200, 80);
  control.show();

  // The property dialog writes through its pages.
  qormtext::DialogoPropiedades dialogo({&control});
  auto* general = dynamic_cast<qormtext::MultiTextGeneral*>(dialogo.Paginas.at(0));
  if (dialogo.Pestanas->count() != 5 || !general) return Falle("el diálogo de propiedades");
  general->txtText->setPlainText(QStringLiteral("hola"));
  dialogo.Aplique();

  // The saved state goes through a bag.
  BolsaPropiedades bolsa;
  control.WriteProperties(bolsa);
  QorMText copia;
  if (!copia.ReadProperties(bolsa) || copia.Text() != control.Text()) return Falle("la bolsa");

  // A painter of the host's own, and the built-in ones with their pictures.
  auto pintor = std::make_shared<PintorAnfitrion>();
  qormtext::FijePintor(control, pintor);
  control.setAppearance(QorMText::CustomText);
  if (pintor->bordes == 0 || !qormtext::CreePintor(2)) return Falle("los pintores");
  if (!qormtext::ImagenXP(QStringLiteral("UP_NORMAL_BLUE"))) return Falle("las imágenes");

  std::printf("QorMText %s: %s\n", VERSION_QORMTEXT, qPrintable(control.Text()));
  return control.Text() == QStringLiteral("hola") ? 0 : 1;
}
