/*
 * Starts the game in a desktop window and returns its exit status.
 */
#include "app/Desktop.h"
#include "app/Wiring.h"

int main() { return RunOnDesktop(StartGame); }
