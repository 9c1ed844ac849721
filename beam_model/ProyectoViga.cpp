#include "ProyectoViga.h"

#include "ErrorQor.h"

namespace {
[[noreturn]] void Pendiente() { throw ErrorQor(ErrBaseDatos, "Operación no disponible todavía."); }
}  // namespace

BaseDatos AbrirProyecto(const std::string& ruta) { return BaseDatos(ruta, TablasProyecto); }
void LeerViga(BaseDatos&, ModeloViga&) { Pendiente(); }
void SalvarViga(ProyectoAbierto&, const ModeloViga&) { Pendiente(); }
void CopiarViga(ProyectoAbierto&, const ModeloViga&) { Pendiente(); }
void BorrarViga(ProyectoAbierto&, std::string_view) { Pendiente(); }
void RenombrarViga(ProyectoAbierto&, std::string_view, std::string_view) { Pendiente(); }
bool ExisteViga(BaseDatos&, std::string_view) { Pendiente(); }
void AbrirRegistrosProyecto(ProyectoAbierto&) { Pendiente(); }
