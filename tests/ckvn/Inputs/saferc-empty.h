// Included by the Safer C tests: declares nothing.
