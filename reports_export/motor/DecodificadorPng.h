#pragma once
// A PNG decoded by libpng with handlers of our own. Qt's reader leaves libpng's
// default error handler in place, which prints "libpng error: ..." on standard
// error before the caller can say anything of its own; here a damaged file is
// only a null image.
#include <QByteArray>
#include <QImage>

// The picture as 8-bit ARGB32 (RGB32 when it has no transparency), whatever its
// colour type, depth and interlacing; the null image when libpng refuses the bytes
// (a bad checksum, a chunk cut short or too long, a missing IEND, a bad palette, a
// damaged compressed stream). Its warnings (a damaged ancillary chunk, which is
// skipped) go to Qt's messages, as Qt's own reader sends them.
QImage DecodifiquePng(const QByteArray& bytes);
