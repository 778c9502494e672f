	.word __MANGLED_NAME(ns::List<int>::iterator::operator++()) + 4
