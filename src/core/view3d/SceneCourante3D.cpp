/*
 * Returns the state's 3D scene, making an empty one on first use so later calls share it.
 */
#include "core/view3d/SceneCourante3D.h"

#include "core/model/EtatApplication.h"
#include "core/view3d/ListeObjets3D.h"

ListeObjets3D& SceneCourante3D(EtatApplication& etat)
{
    if (!etat.Scene3D)
        etat.Scene3D = std::make_shared<ListeObjets3D>();
    return *etat.Scene3D;
}
