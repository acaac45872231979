/*
 * Hands the command line to Project1 and returns its exit status.
 */
#include "app/Project1.h"

int main(int argc, char** argv) { return velmora::app::Project1(argc, argv); }
