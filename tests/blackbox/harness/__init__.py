"""Black-box tests of the staged program: a private X server, session bus and accessibility
bus per scenario; the program driven through the accessibility tree and real X input."""
