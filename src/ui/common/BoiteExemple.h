#pragma once

class BoiteImage;
class QWidget;

// A picture of the artwork-options example, as every window offering these
// options shows it: white, of the example's fixed size.
BoiteImage* CreerBoiteExemple(QWidget* parent, const char* nom);
