#pragma once

#include <cstdint>

class QCheckBox;

// A check box's value as the settings hold it: 0 unchecked, 1 checked, 2
// partly checked (shown greyed). Qt numbers its states otherwise (checked is
// 2), so every window converts here and nowhere else.
int16_t ValeurCase(const QCheckBox& caseACocher);
// Any other value shows unchecked.
void ReglerCase(QCheckBox& caseACocher, int16_t valeur);
