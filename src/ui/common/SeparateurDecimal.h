#pragma once

// The system's decimal separator, for the numbers the windows show: the
// locale's when it is a single ASCII character, else ".".
char SeparateurDecimal();
