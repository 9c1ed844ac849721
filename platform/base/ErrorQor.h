#pragma once
// The one run-time failure of the program: a number and a description, as the
// "Error Número" messages show them.
#include <any>
#include <new>
#include <stdexcept>
#include <string>

// Error numbers the program reports, the numbers shown in its "Error Número"
// messages.
enum NumeroError : int {
  ErrDesbordamiento = 6,        // a whole number out of its range, or NaN / infinity
  ErrSinMemoria = 7,
  ErrSubindice = 9,             // an index outside its array
  ErrDivisionPorCero = 11,
  ErrTipo = 13,                 // a value that is not of the expected type (Null, text in a number)
  ErrArchivoNoEncontrado = 53,
  ErrRuta = 76,
  ErrBaseDatos = 3000,          // any other database failure
  ErrSinRegistroActual = 3021,  // a move or read with no current row
  ErrTablaNoEncontrada = 3078,
  ErrArchivoNoValido = 3343,    // not a database of ours
  ErrDatosNoValidos = 5000,     // a model the analysis cannot take (singular, out of range)
};

class ErrorQor : public std::runtime_error {
 public:
  ErrorQor(int numero, const std::string& descripcion)
      : std::runtime_error(descripcion), numero_(numero) {}
  int Numero() const { return numero_; }
  std::string Descripcion() const { return what(); }
  // A failure of a file or of the system (ErrorDelSistema), kept by every copy:
  // a job that names its beam must not blame one for it however often the
  // failure is passed on.
  bool DelSistema() const { return delSistema_; }

  // What a refusal refuses, kept beside the description so that the windows can
  // name it as they show it; the tools print the description.
  template <class Detalle>
  ErrorQor& ConDetalle(Detalle detalle) {
    detalle_ = std::move(detalle);
    return *this;
  }
  template <class Detalle>
  const Detalle* DetalleDe() const {
    return std::any_cast<Detalle>(&detalle_);
  }
  // The same failure, detail included, described anew.
  ErrorQor ConDescripcion(const std::string& descripcion) const {
    ErrorQor otro(numero_, descripcion);
    otro.detalle_ = detalle_;
    otro.delSistema_ = delSistema_;
    return otro;
  }

 protected:
  bool delSistema_ = false;

 private:
  int numero_;
  std::any detalle_;
};

// Any exception as the program reports it: an ErrorQor as it is, an index out of
// range and a failed allocation under their numbers, anything else as invalid data
// with its own text.
inline ErrorQor ErrorDeExcepcion(const std::exception& e) {
  if (auto* qor = dynamic_cast<const ErrorQor*>(&e)) return *qor;
  if (dynamic_cast<const std::out_of_range*>(&e)) return {ErrSubindice, "Subíndice fuera del intervalo"};
  if (dynamic_cast<const std::bad_alloc*>(&e)) return {ErrSinMemoria, "Memoria insuficiente"};
  return {ErrDatosNoValidos, e.what()};
}
