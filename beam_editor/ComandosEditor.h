#pragma once
// The editor's command, which the program registers at start-up (and tests register
// theirs): "VigaDatos" shows the beam editor modally on the session's current beam,
// over the project window that ran it, and returns when the editor has closed.
class TablaComandos;

// The section picker the editor's "Perfiles" button runs, when the catalogs have
// registered it: run with the editor as its window, it fills the editor's steel
// type row FilaTipoAcero() (grid "Spread8" and the beam's type) and leaves
// DialogoAceptado set when it captured a section. Without it the button stays
// disabled.
inline constexpr const char* ComandoSelectorPerfiles = "SelectorPerfiles";

void RegistrarEditorViga(TablaComandos& comandos);
