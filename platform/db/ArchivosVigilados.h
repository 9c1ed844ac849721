#pragma once
// The files of our databases go through a layer over the system's own SQLite VFS
// that notes the system's error of the last file call that failed on this thread.
// SQLite keeps its own note per connection and never clears it, and a failure met
// at a commit does not renew it: after one failure, a later one would be worded
// from the first one's cause. Ours is cleared before every call into the engine.

// The VFS to open every database with (registered on first use).
const char* SistemaArchivosVigilado();

// Which of a database's files a call met: the database itself, or one SQLite keeps
// beside it (its -journal, -wal or -shm), or a temporary file of its own.
enum class ArchivoDeBase { Principal, Diario, Wal, Compartido, Temporal };

struct FallaArchivo {
  int errorSistema = 0;  // errno of the failed call; 0 when it had none
  ArchivoDeBase archivo = ArchivoDeBase::Principal;
};

// Forgets the last failure noted on this thread: called before each engine call.
void OlvideFallaArchivo();
// The failure noted since the last OlvideFallaArchivo (all zero when none).
FallaArchivo UltimaFallaArchivo();
