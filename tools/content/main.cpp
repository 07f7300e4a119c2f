// Generates the game's content into a folder laid out like assets/: pw_content ASSETS OUT.
#include <exception>
#include <iostream>

#include "tools/content/Generate.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: pw_content ASSETS_DIR OUT_DIR\n";
        return 2;
    }
    try {
        pw::content::generateContent(argv[1], argv[2]);
    } catch (const std::exception& e) {
        std::cerr << "pw_content: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
