#pragma once

// What the caller does after a start-up check: go on, or end the program (the
// message has already been shown). Core code never ends the program itself.
enum class SuiteProgramme {
    Continuer,
    Terminer,
};
