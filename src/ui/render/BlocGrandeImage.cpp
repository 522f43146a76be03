#include "ui/render/BlocGrandeImage.h"

#include <sys/mman.h>

#include <cstdlib>

namespace {

constexpr size_t PageEnorme = size_t{2} << 20;

void Liberer(void* bloc) { std::free(bloc); }

} // namespace

QImage NouvelleImageRGB32(int32_t largeur, int32_t hauteur)
{
    const size_t octets = static_cast<size_t>(largeur) * static_cast<size_t>(hauteur) * 4;
    if (octets < 4 * PageEnorme)
        return QImage(largeur, hauteur, QImage::Format_RGB32);
    const size_t arrondi = (octets + PageEnorme - 1) / PageEnorme * PageEnorme;
    void* bloc = std::aligned_alloc(PageEnorme, arrondi);
    if (bloc == nullptr)
        return QImage(); // null, as the toolkit's own constructor gives when memory runs out
    // Only advice: where the system keeps no huge pages the block is ordinary memory.
    madvise(bloc, arrondi, MADV_HUGEPAGE);
    return QImage(static_cast<uchar*>(bloc), largeur, hauteur, static_cast<qsizetype>(largeur) * 4,
                  QImage::Format_RGB32, Liberer, bloc);
}
