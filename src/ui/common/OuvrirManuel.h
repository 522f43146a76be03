#pragma once

struct ServicesFenetres;

// Opens the user manual in the desktop's browser, in the loaded language:
// the main window's, or the component-type editor's at the start of its
// editor part. A page that cannot be opened is not reported.
void OuvrirManuel(const ServicesFenetres& services, bool editeurTypes);
