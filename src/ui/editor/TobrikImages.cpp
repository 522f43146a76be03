#include "ui/editor/Tobrik.h"

#include "ui/output/Sauver_Gif.h"

void Tobrik::Menu_FichierEnregistrerGIF_Click()
{
    if (!sauver_Gif_ || sauver_Gif_->Decharge())
        sauver_Gif_ = std::make_unique<Sauver_Gif>(Services(), *this, this);
    sauver_Gif_->SFichier();
}
