#pragma once

struct EtatApplication;
class ListeObjets3D;

// The program's 3D scene, created empty on first use.
ListeObjets3D& SceneCourante3D(EtatApplication& etat);
