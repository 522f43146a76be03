#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The rules of the 3D viewer's controls, apart from the widgets.

// A number of a text box: the number the text starts with, a point as decimal
// separator, 0 when there is none.
float NombreVisu3D(std::string_view texte);

// A number written into a text box: general format, "." as separator.
std::string TexteVisu3D(double valeur);

// The text of a box after its "-" (signe -1) or "+" (signe 1) button.
std::string PasBouton(std::string_view texte, int16_t increment, int signe);

// The label of the light intensity: "80%" for 204.
std::string LibelleIntensite(int valeur);

// A step typed into "Inc" or "PasA", rounded half to even, or nothing when it
// is to be ignored: 0, beyond 16 bits, or (for a page step) below 1.
std::optional<int16_t> LireIncrement(std::string_view texte);
std::optional<int16_t> LirePasAngle(std::string_view texte);

// A scroll bar's position in degrees as the renderer's angle: -v x 3.14 / 180.
float AngleVisu3D(int valeur);

// The settings Reset puts back; the scene commands' own start values.
struct VueDepart3D {
    const char* VueX;
    const char* VueY;
    const char* VueZ;
    int RAR;
    const char* K;
};
inline constexpr VueDepart3D DepartCircuit3D{"12", "8", "-40", -180, "35"};
inline constexpr VueDepart3D DepartTypeCompo3D{"5", "5", "-40", -180, "60"};
inline constexpr VueDepart3D ValeursReset3D{"12", "8", "-40", 180, "35"};
inline constexpr const char* DistanceReset3D = "15";

// What a mouse drag on the picture changes.
enum class ModeSouris3D { PointDeVue = 1, OrientationVue = 2, RotationObjets = 3, Lumiere = 4 };

// The values a drag starts from, and changes.
struct ValeursGlisse3D {
    float AngleX = 0, AngleY = 0, RAX = 0, RAY = 0, RAR = 0, LAX = 0, LAY = 0, LI = 0;
    float VueX = 0, VueY = 0, VueZ = 0;
};

// One drag on the picture: started by a button going down, then moved (or
// released) with the buttons of the moment. A value held at a limit or
// wrapped round re-anchors the drag at the mouse, so that moving back
// changes it again at once.
class Glisse3D {
public:
    // Which controls a step of the drag changed.
    struct Changements {
        bool VueX = false, VueY = false, VueZ = false;
        bool AngleX = false, AngleY = false, RAX = false, RAY = false, RAR = false, LAX = false, LAY = false,
             LI = false;
    };

    void Debuter(int16_t x, int16_t y, const ValeursGlisse3D& depart);

    // The values for the mouse at (x, y) with `gaucheSeul` when the left
    // button alone is held, on a picture of `largeur` by `hauteur` pixels.
    // Nothing changes on a picture without width or height.
    Changements Deplacer(ModeSouris3D mode, bool gaucheSeul, int16_t x, int16_t y, int largeur, int hauteur,
                         int16_t increment);

    const ValeursGlisse3D& Valeurs() const { return valeurs_; }

private:
    // Held within [bas, haut]: at a limit, the drag starts again there.
    float Borner(float valeur, float bas, float haut, float& depart);
    // Wrapped within -180 to 180: past one end, it starts again at the other.
    float Enrouler(float valeur, float& depart);
    // The drag starts again at the mouse from `valeur`.
    float Reancrer(float valeur, float& depart);

    int16_t x0_ = 0, y0_ = 0;
    int16_t x_ = 0, y_ = 0;
    ValeursGlisse3D depart_;
    ValeursGlisse3D valeurs_;
};
