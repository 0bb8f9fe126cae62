// The program that links every library whole (CROWD_ODR_CHECK); it is built, never run.
int main() { return 0; }
