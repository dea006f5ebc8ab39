"""The suit signs, the pip cards 2 to 7 and the aces, gathered under one
name: the signs in sign_shapes, their layouts in pip_layouts (with the
ornaments of the pip cards in pip_ornaments), the aces in aces."""

from sign_shapes import SYMBOLS, coin, cup, baton, sword  # noqa: F401
from pip_layouts import pips  # noqa: F401
from aces import ACES  # noqa: F401
