/*
 * Opens the two GIF export dialogs. Each is created on first use and again whenever Decharge
 * reports the previous one as unloaded, and then SFichier is called on it.
 */
#include "ui/editor/Tobrik.h"

#include "ui/output/Sauver_Gif.h"
#include "ui/output/Sauver_TyponGif.h"

void Tobrik::Menu_FichierEnregistrerGIF_Click()
{
    if (!sauver_Gif_ || sauver_Gif_->Decharge())
        sauver_Gif_ = std::make_unique<Sauver_Gif>(Services(), *this, this);
    sauver_Gif_->SFichier();
}

void Tobrik::Menu_FichierEnregistrerTyponGIF_Click()
{
    if (!sauver_TyponGif_ || sauver_TyponGif_->Decharge())
        sauver_TyponGif_ = std::make_unique<Sauver_TyponGif>(Services(), this);
    sauver_TyponGif_->SFichier();
}
