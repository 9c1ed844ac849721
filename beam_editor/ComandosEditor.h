#pragma once
// The editor's command, which the program registers at start-up (and tests register
// theirs): "VigaDatos" shows the beam editor modally on the session's current beam,
// over the project window that ran it, and returns when the editor has closed.
class TablaComandos;

void RegistrarEditorViga(TablaComandos& comandos);
