#pragma once

#include <QIODevice>

class SortieFichier;

// A file being saved, as a device Qt's writers write into: each write is
// handed on to the file's writer, which gathers small writes in its own
// bounded buffer, so a picture is encoded into its file row by row without
// a copy of the whole file in memory. Write only; a failed write fails the
// device's write, and the file's writer keeps the reason.
class PeripheriqueSortie : public QIODevice {
public:
    explicit PeripheriqueSortie(SortieFichier& sortie);

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    SortieFichier& sortie_;
};
