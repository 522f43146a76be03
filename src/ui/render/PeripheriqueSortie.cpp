/*
 * Adapts the file writer to QIODevice for writing only: reads return -1, and each write reports
 * all its bytes or -1.
 */
#include "ui/render/PeripheriqueSortie.h"

#include "core/common/SortieFichier.h"

PeripheriqueSortie::PeripheriqueSortie(SortieFichier& sortie) : sortie_(sortie) {}

qint64 PeripheriqueSortie::readData(char*, qint64) { return -1; }

qint64 PeripheriqueSortie::writeData(const char* data, qint64 maxSize)
{
    return sortie_.Ecrire(data, static_cast<size_t>(maxSize)) ? maxSize : -1;
}
