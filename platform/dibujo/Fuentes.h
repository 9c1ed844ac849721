#pragma once
// The program's faces on Linux: "Arial" is drawn with Liberation Sans (the same
// metrics) and "Tahoma" with Wine's Tahoma. Call once after the QGuiApplication
// exists (program start, picture tool, tests of the image back end).
void PrepareFuentes();
